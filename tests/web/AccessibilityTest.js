// The web edition's accessibility, measured by axe-core (pinned in
// tests/web/package-lock.json) against the WCAG 2.0 and 2.1 A and AA rules in
// Debian's Chromium, on every view the page has: the input window empty and
// filled, the output window with its design aids and chart, a message over
// the form, and the report view; and, on a phone's 320 px, the windows in one
// column with a message over them. Any violation fails, listed with its rule,
// its help and the elements it was found on.
// Usage: node AccessibilityTest.js SITE_FOLDER
'use strict';
const path = require('node:path');
const { pathToFileURL } = require('node:url');
const { withChromium, openPage } = require('./Chromium');

const [site] = process.argv.slice(2);
const pageUrl = pathToFileURL(path.resolve(site, 'index.html')).href;
const filled = 'lanes=3&width=12&offset=2&speed=60&config=multilane-divided&pavement=concrete&barrier=yes&project=P-17';

// Each view: how it is reached from the page opened at its address, and what must then show.
const views = [
  { name: 'the input window, empty', query: '', shows: '#Form1' },
  { name: 'the input window, filled', query: filled, shows: '#Form1' },
  { name: 'the output window with the design aids', query: `${filled}&calculate`, shows: '#chart svg',
    act: async (page) => {
      await page.fill('#space', '40');
      await page.check('#explain');
    } },
  { name: 'a message over the input window', query: '', shows: '#dialogOk',
    act: (page) => page.click('#Command1') },
  { name: 'the explanations over the input window', query: filled, shows: '#dialogOk',
    act: (page) => page.click('#Command3') },
  { name: 'the report view', query: `${filled}&space=40&calculate`, shows: '#pages .page',
    act: (page) => page.click('#cmdPrinter') },
  // With the design sheet's chart, and the line on a text shortened to fit.
  { name: 'the report view with the design sheet, shortened', query: `${filled.replace('P-17', 'P-17'.repeat(60))}`
    + '&space=40&sheet&calculate&report', shows: '#shortened' },
  { name: 'the input window in one column', query: filled, shows: 'body.reflow #Form1', narrow: true },
  { name: 'the output window in one column with the design aids', query: `${filled}&calculate`,
    shows: 'body.reflow #chart svg', narrow: true, act: (page) => page.fill('#space', '40') },
  { name: 'a message over the input window in one column', query: '', shows: 'body.reflow #dialogOk', narrow: true,
    act: (page) => page.click('#Command1') },
];
const phone = { width: 320, height: 568 };

async function main() {
  const found = [];
  await withChromium(async (context) => {
    const page = await context.newPage();
    const screen = page.viewportSize();
    for (const view of views) {
      await page.setViewportSize(view.narrow ? phone : screen);
      await openPage(page, view.query ? `${pageUrl}?${view.query}` : pageUrl);
      if (view.act) await view.act(page);
      await page.waitForSelector(view.shows);
      await page.addScriptTag({ path: require.resolve('axe-core') });
      const violations = await page.evaluate(() => axe.run(document, {
        runOnly: { type: 'tag', values: ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa'] },
      }).then((results) => results.violations.map((v) => ({ id: v.id, help: v.help,
        targets: v.nodes.map((node) => node.target.join(' ')) }))));
      for (const v of violations)
        found.push(`${view.name}: ${v.id} (${v.help}) on ${v.targets.join(', ')}`);
    }
  });
  if (found.length > 0) {
    console.error(`${found.length} WCAG 2.1 A or AA violations:\n${found.join('\n')}`);
    process.exit(1);
  }
  console.log(`web accessibility: no WCAG 2.1 A or AA violation in ${views.length} views (${views.map((v) => v.name)
    .join('; ')})`);
}

main().catch((error) => {
  console.error(error);
  process.exit(1);
});
