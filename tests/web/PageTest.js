// The web edition in Debian's Chromium, opened from its folder (file://):
// the same results as the native command line, its messages and notes, and a
// result that never outlives the inputs that produced it.
// Usage: node PageTest.js SITE_FOLDER PCB_DEFLECTION_CLI SCREENSHOT.png
'use strict';
const { chromium } = require('playwright-core');
const assert = require('node:assert/strict');
const { spawnSync } = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { pathToFileURL } = require('node:url');

const [site, cli, screenshot] = process.argv.slice(2);
const pageUrl = pathToFileURL(path.resolve(site, 'index.html')).href;
const configs = ['2-lane-2-way', '3-lane-undivided', '4-lane-undivided', '5-lane-undivided', 'multilane-divided'];

// The native command line's result text for a site; empty when it shows none.
function nativeCalc(site) {
  const args = ['calc', `--lanes=${site.lanes}`, `--width=${site.width}`, `--offset=${site.offset}`,
    `--speed=${site.speed}`];
  // An unknown configuration selects none on the page; the command line refuses it.
  if (configs.includes(site.config)) args.push(`--config=${site.config}`);
  if (site.pavement) args.push(`--pavement=${site.pavement}`);
  if (site.barrier) args.push('--barrier');
  const run = spawnSync(cli, args, { env: { ...process.env, LC_ALL: 'C.UTF-8' }, encoding: 'utf8' });
  const line = run.stdout.split('\n').find((l) => l.startsWith('Maximum deflection: '));
  const notes = run.stderr.split('\n').filter((l) => l.startsWith('note: ')).map((l) => l.slice(6));
  return { result: line ? line.slice('Maximum deflection: '.length, -' in'.length) : '', notes };
}

function address(site) {
  const params = new URLSearchParams({ lanes: site.lanes, width: site.width, offset: site.offset, speed: site.speed });
  if (site.config) params.set('config', site.config);
  if (site.pavement) params.set('pavement', site.pavement);
  if (site.barrier) params.set('barrier', 'yes');
  params.set('calculate', '');
  return `${pageUrl}?${params}`;
}

// A small deterministic generator, so that a failing site can be found again.
let seed = 22;
function random(n) {
  seed = (seed * 1103515245 + 12345) % 2147483648;
  return Math.floor((seed / 2147483648) * n);
}
const pick = (list) => list[random(list.length)];

function randomSite() {
  const decimal = (low, span) => String((low + random(span * 100) / 100).toFixed(random(3)));
  return {
    lanes: String(1 + random(7)),
    width: pick([decimal(8, 8), '12', '12 ft', '1.2e1', '12,5', ' ']),
    offset: pick([decimal(0, 30), '2', '-3', '70']),
    speed: pick([decimal(20, 70), '60', '90', '45']),
    config: pick([...configs, '', 'unknown']),
    pavement: pick(['asphalt', 'concrete', '']),
    barrier: random(4) !== 0,
  };
}

async function dialogTexts(page) {
  const texts = [];
  while (await page.isVisible('#dialog')) {
    texts.push(await page.textContent('#dialogText'));
    await page.click('#dialogOk');
  }
  return texts;
}

async function main() {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'pcb-web-profile-'));
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: '/usr/bin/chromium',
    headless: true,
    locale: 'en-US',
    args: ['--headless', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
      '--disable-background-networking', '--disable-component-update', '--disable-sync'],
  });
  try {
    const page = await context.newPage();
    const errors = [];
    page.on('pageerror', (error) => errors.push(error.message));
    // Nothing may be fetched beyond the page itself.
    const requests = [];
    page.on('request', (request) => requests.push(request.url()));
    const open = async (url) => {
      await page.goto(url);
      await page.waitForSelector('body[data-ready=yes]', { state: 'attached' });
    };

    // Random sites through the address: the same result text as the native calc.
    let notesShown = 0;
    for (let i = 0; i < 200; ++i) {
      const site = randomSite();
      await open(address(site));
      const native = nativeCalc(site);
      const messages = await dialogTexts(page);
      const shown = await page.inputValue('#txtdef').catch(() => page.$eval('#txtdef', (e) => e.value));
      assert.equal(shown, native.result, JSON.stringify(site));
      for (const note of native.notes)
        assert.ok(messages.includes(note), `note "${note}" not shown for ${JSON.stringify(site)}`);
      notesShown += native.notes.length;
    }
    assert.ok(notesShown > 0, 'no site had a note');

    // The lane-count warning: the page runs on, the texts kept, no result.
    await open(address({ lanes: '2', width: '12', offset: '2', speed: '60', config: '3-lane-undivided',
      pavement: 'concrete', barrier: true }));
    const warning = await dialogTexts(page);
    assert.equal(warning.length, 1);
    assert.match(warning[0], /^Warning!/);
    assert.equal(await page.isVisible('#Form1'), true);
    assert.equal(await page.inputValue('#txtLane'), '2');
    assert.equal(await page.$eval('#txtdef', (e) => e.value), '');
    assert.equal(await page.evaluate(() => document.activeElement.id), 'txtLane');

    // A computed result, announced; the address reproduces the site.
    const site = { lanes: '3', width: '12', offset: '2', speed: '60', config: 'multilane-divided',
      pavement: 'concrete', barrier: true };
    await open(address(site));
    assert.equal(await page.$eval('#txtdef', (e) => e.value), '27.97996');
    assert.equal(await page.evaluate(() => document.activeElement.id), 'txtdef');
    assert.equal(await page.getAttribute('#txtdef', 'aria-live'), 'polite');
    assert.equal(new URL(page.url()).searchParams.get('speed'), '60');
    await page.screenshot({ path: screenshot });

    // A changed input clears the result, and Print then says why nothing prints.
    await page.click('#Back');
    await page.fill('#txtVd', '45');
    assert.equal(await page.$eval('#txtdef', (e) => e.value), '');
    await page.click('#Command2');
    await page.click('#cmdPrinter');
    assert.deepEqual(await dialogTexts(page), ['No result to print: press Calculate Maximum Deflection first.']);
    await page.click('#Back');
    await page.click('#optPav1');
    await page.click('#Command1');
    assert.equal(await page.$eval('#txtdef', (e) => e.value), nativeCalc({ ...site, speed: '45', pavement: 'asphalt' }).result);

    // The report view printed to PDF: one page, the text of the native calc --report.
    const reportSite = { ...site, width: '12,5', project: 'P-17' };
    await open(`${address(reportSite)}&project=P-17&report`);
    await dialogTexts(page);
    assert.equal(await page.isVisible('#Report'), true);
    const scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'pcb-web-report-'));
    try {
      await page.pdf({ path: path.join(scratch, 'page.pdf'), preferCSSPageSize: true, printBackground: true });
      const args = ['calc', '--lanes=3', '--width=12,5', '--offset=2', '--speed=60', '--config=multilane-divided',
        '--pavement=concrete', '--barrier', '--project=P-17', `--report=${path.join(scratch, 'native.pdf')}`];
      spawnSync(cli, args, { env: { ...process.env, LC_ALL: 'C.UTF-8' } });
      const text = (file) => spawnSync('pdftotext', [path.join(scratch, file), '-'], { encoding: 'utf8' }).stdout
        .split('\n').map((l) => l.trim()).filter((l) => l !== '');
      const pages = spawnSync('pdfinfo', [path.join(scratch, 'page.pdf')], { encoding: 'utf8' }).stdout
        .match(/^Pages:\s+(\d+)/m)[1];
      assert.equal(pages, '1');
      assert.deepEqual(text('page.pdf'), text('native.pdf'));
    } finally {
      fs.rmSync(scratch, { recursive: true, force: true });
    }

    // Every control is named.
    const unnamed = await page.$$eval('input, button, output', (controls) =>
      controls.filter((c) => !(c.labels && c.labels.length) && !c.textContent.trim() && !c.getAttribute('aria-label'))
        .map((c) => c.id));
    assert.deepEqual(unnamed, []);

    assert.deepEqual(errors, []);
    assert.deepEqual(requests.filter((url) => !url.startsWith(pageUrl) && !url.startsWith('data:')), []);
    console.log('web page: 200 random sites as the native calc; warning, stale result and notes as designed');
  } finally {
    await context.close();
    fs.rmSync(profile, { recursive: true, force: true });
  }
}

main().catch((error) => {
  console.error(error);
  process.exit(1);
});
