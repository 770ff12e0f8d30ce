// The web edition's accessibility, measured by axe-core (pinned in
// tests/web/package-lock.json) against the WCAG 2.0 and 2.1 A and AA rules in
// Debian's Chromium, on every view the page has: the input window empty and
// filled, the output window with its design aids and chart, a message over
// the form, the report view and a corridor study's view; and, on a phone's
// 320 px, the windows in one column with a message over them and the
// corridor study's view. Any violation fails, listed with its rule,
// its help and the elements it was found on.
// Usage: node AccessibilityTest.js SITE_FOLDER
'use strict';
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { pathToFileURL } = require('node:url');
const { withChromium, openPage } = require('./Chromium');

const [site] = process.argv.slice(2);
const pageUrl = pathToFileURL(path.resolve(site, 'index.html')).href;
const filled = 'lanes=3&width=12&offset=2&speed=60&config=multilane-divided&pavement=concrete&barrier=yes&project=P-17';

// A corridor's sites, one not computed and one whose station cannot be read,
// so that its view shows notes, the chart's marks and every kind of site.
const scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'pcb-web-a11y-'));
const corridorFile = path.join(scratch, 'corridor.csv');
fs.writeFileSync(corridorFile, ['site,station,lanes,width,offset,speed,config,pavement,barrier,space_behind',
  'North,12+00,2,12,2,60,2-lane-2-way,asphalt,yes,40', 'South,10+50,3,12,2.5,55,multilane-divided,concrete,yes,20',
  'Gap,abc,2,12,3,45,2-lane-2-way,asphalt,no,20', ''].join('\n'));
const openCorridor = (page) => page.setInputFiles('#corridorFile', corridorFile);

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
  { name: 'the corridor study', query: '', shows: '#corridorPrint:not([disabled])', act: openCorridor },
  { name: 'the corridor study in one column', query: '', shows: '#corridorPrint:not([disabled])', narrow: true,
    act: openCorridor },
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
  fs.rmSync(scratch, { recursive: true, force: true });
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
