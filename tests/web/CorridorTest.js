// The corridor study in the page, in Debian's Chromium, opened from its folder,
// against the native command line's batch: the same file opened through the
// file chooser (or dropped on the page) gives the results batch writes, byte
// for byte, for a file with decimal points and a German one (';' and decimal
// commas), with the file's own separator and with one chosen; the chart is the
// one --corridor-chart writes; the summary printed to PDF has the words of
// --corridor's, each within 1 mm; each site's link shows its result in the
// output window; a file batch refuses is refused in its words; and a file of
// 10,000 sites is computed while the page stays free (a timer keeps firing)
// and the bar advances.
// Usage: node CorridorTest.js SITE_FOLDER PCB_DEFLECTION_CLI
'use strict';
const assert = require('node:assert/strict');
const { spawnSync } = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { pathToFileURL } = require('node:url');
const { withChromium, openPage, dialogTexts } = require('./Chromium');
const { paperPoints, pdfWords, pdfTitle, comparePrintouts } = require('./Printouts');

const [site, cli] = process.argv.slice(2);
const pageUrl = pathToFileURL(path.resolve(site, 'index.html')).href;

// Sites in no order along the road, an extra column, a row not computed (no
// barrier type) and a station that cannot be read.
const pointFile = ['site,station,lanes,width,offset,speed,config,pavement,barrier,space_behind,crew',
  'North ramp,12+00,2,12,2,60,2-lane-2-way,asphalt,yes,40,A',
  'Bridge,10+50,3,12,2.5,55,multilane-divided,concrete,yes,30,B',
  'Gap,abc,2,12,3,45,2-lane-2-way,asphalt,no,20,A',
  'Culvert,15+25.5,2,11,1.5,65,2-lane-2-way,concrete,yes,25,C',
  'Hill,13+75,4,12,4.5,70,4-lane-undivided,asphalt,yes,50,B', ''].join('\n');
// As a German spreadsheet saves it.
const commaFile = ['site;station;lanes;width;offset;speed;config;pavement;barrier;space_behind',
  'Brücke;1+200;2;3,6;0,6;60;2-lane-2-way;asphalt;WAHR;40,5',
  'Tal;0+850;3;3,5;1,2;50;multilane-divided;concrete;WAHR;30',
  'Kreuz;2+010,5;2;3,6;1;80;2-lane-2-way;concrete;WAHR;35', ''].join('\n');

// Each file, the decimal separator chosen for the results ('' for the file's
// own), the station unit, and how the file reaches the page.
const cases = [
  { name: 'points.csv', text: pointFile, decimal: '', unit: 'ft', by: 'chooser' },
  { name: 'points.csv', text: pointFile, decimal: 'comma', unit: 'ft', by: 'chooser' },
  { name: 'komma.csv', text: commaFile, decimal: '', unit: 'm', by: 'drop' },
  { name: 'komma.csv', text: commaFile, decimal: 'point', unit: 'm', by: 'chooser' },
];

const nativeEnv = { ...process.env, LC_ALL: 'C.UTF-8' };
function nativeBatch(file, args) {
  const run = spawnSync(cli, ['batch', file, ...args], { env: nativeEnv, maxBuffer: 1 << 26 });
  assert.equal(run.status, 0, run.stderr.toString());
  return run.stdout;
}

// The page's study of file as the case asks for it, once its summary's pages are laid out.
async function study(page, file, { decimal, unit, by }) {
  // Chosen before the file, in the view still hidden.
  await page.evaluate(([d, u]) => {
    document.querySelector('#corridorDecimal').value = d;
    document.querySelector('#corridorUnit').value = u;
  }, [decimal, unit]);
  if (by === 'chooser') {
    await page.setInputFiles('#corridorFile', file);
  } else {
    const bytes = [...fs.readFileSync(file)];
    await page.evaluate(([name, content]) => {
      const transfer = new DataTransfer();
      transfer.items.add(new File([new Uint8Array(content)], name, { type: 'text/csv' }));
      document.querySelector('#Form1').dispatchEvent(new DragEvent('drop', { dataTransfer: transfer, bubbles: true,
        cancelable: true }));
    }, [path.basename(file), bytes]);
  }
  await page.waitForSelector('#Corridor:not([hidden]) #corridorPrint:not([disabled])', { timeout: 120000 });
}

// The results the page offers for download, as bytes.
async function offeredResults(page) {
  assert.match(await page.getAttribute('#corridorResults', 'download'), /-results\.csv$/);
  const href = await page.getAttribute('#corridorResults', 'href');
  return Buffer.from(await page.evaluate(async (url) => [...new Uint8Array(await (await fetch(url)).arrayBuffer())],
    href));
}

async function checkFiles(page, scratch) {
  for (const entry of cases) {
    const label = `${entry.name}, ${entry.decimal || 'its own separator'}, by ${entry.by}`;
    const file = path.join(scratch, entry.name);
    fs.writeFileSync(file, entry.text);
    await openPage(page, pageUrl);
    await study(page, file, entry);
    const decimalArgs = entry.decimal ? ['--decimal', entry.decimal] : [];
    assert.ok((await offeredResults(page)).equals(nativeBatch(file, decimalArgs)), `${label}: the results`);

    // The chart as --corridor-chart writes it.
    const svg = path.join(scratch, 'corridor.svg');
    nativeBatch(file, [...decimalArgs, '--station-unit', entry.unit, '--corridor-chart', svg]);
    assert.ok(await page.evaluate((text) => {
      const parsed = new DOMParser().parseFromString(text, 'image/svg+xml').documentElement;
      return document.querySelector('#corridorChart svg').isEqualNode(document.importNode(parsed, true));
    }, fs.readFileSync(svg, 'utf8')), `${label}: the chart`);

    // The summary printed, on the paper and in the orientation chosen, as --corridor writes it.
    const project = 'P-17';
    await page.fill('#corridorProject', project);
    await page.press('#corridorProject', 'Tab');
    await page.waitForSelector('#corridorPrint:not([disabled])', { timeout: 120000 });
    for (const [paper, orientation] of [['letter', 'portrait'], ['a4', 'landscape']]) {
      await page.selectOption('#corridorPaper', paper);
      await page.selectOption('#corridorOrientation', orientation);
      await page.waitForSelector('#corridorPrint:not([disabled])', { timeout: 120000 });
      const printedPdf = path.join(scratch, 'page.pdf');
      const nativePdf = path.join(scratch, 'native.pdf');
      await page.emulateMedia({ media: 'print' });
      await page.evaluate(() => window.dispatchEvent(new Event('beforeprint')));
      await page.pdf({ path: printedPdf, preferCSSPageSize: true, printBackground: true });
      await page.evaluate(() => window.dispatchEvent(new Event('afterprint')));
      await page.emulateMedia({ media: 'screen' });
      nativeBatch(file, [...decimalArgs, '--station-unit', entry.unit, '--project', project, '--corridor', nativePdf,
        '--paper', paper, ...(orientation === 'landscape' ? ['--landscape'] : [])]);
      const charts = await page.$$eval('#corridorPages .page', (pages) => pages.map((p) => {
        const chart = p.querySelector('svg');
        return chart && ['left', 'top', 'width', 'height'].map((edge) => parseFloat(chart.style[edge]));
      }));
      const size = orientation === 'portrait' ? paperPoints[paper] : [...paperPoints[paper]].reverse();
      comparePrintouts(pdfWords(printedPdf), pdfWords(nativePdf), size, charts, `${label}, ${paper} ${orientation}`);
      assert.equal(pdfTitle(printedPdf), pdfTitle(nativePdf), `${label}: the title`);
    }
  }
}

// A file batch refuses is refused in the same words, and nothing is offered.
async function checkRefusal(page, scratch) {
  const file = path.join(scratch, 'bad.csv');
  fs.writeFileSync(file, 'site,width\nA,12\n');
  const run = spawnSync(cli, ['batch', file], { env: nativeEnv, encoding: 'utf8' });
  assert.equal(run.status, 2);
  await openPage(page, pageUrl);
  await page.setInputFiles('#corridorFile', file);
  await page.waitForSelector('#dialog[open]');
  assert.deepEqual(await dialogTexts(page), [run.stderr.trim().replace(/^pcb-deflection-cli batch: /, '')]);
  assert.equal(await page.isHidden('#corridorResults'), true);
}

// A site's link shows its result in the output window, as the results give
// it; the browser's Back shows the study again.
async function checkSiteLinks(page, scratch) {
  const file = path.join(scratch, 'points.csv');
  await openPage(page, pageUrl);
  await study(page, file, cases[0]);
  const results = nativeBatch(file, []).toString().trim().split('\n').map((line) => line.split(','));
  const deflection = (name) => results.find((row) => row[0] === name)[results[0].indexOf('deflection')];
  // In station order: Bridge at 10+50 first.
  assert.equal(await page.textContent('#corridorSites li:first-child a'), '10+50 Bridge');
  await page.click('#corridorSites li:first-child a');
  assert.equal(await page.isVisible('#Form2'), true);
  assert.equal(await page.$eval('#txtdef', (e) => e.value), deflection('Bridge'));
  await page.goBack();
  await page.waitForSelector('#Corridor:not([hidden])');
  // By the keyboard: the next site's link, then Enter.
  await page.focus('#corridorSites li:nth-child(2) a');
  await page.keyboard.press('Enter');
  assert.equal(await page.$eval('#txtdef', (e) => e.value), deflection('North ramp'));
}

// 10,000 sites: a timer on the page keeps firing while they are computed,
// and the bar shows them coming.
async function checkLongFile(page, scratch) {
  const configs = ['2-lane-2-way', '3-lane-undivided', 'multilane-divided'];
  const rows = ['site,station,lanes,width,offset,speed,config,pavement,barrier,space_behind'];
  for (let i = 0; i < 10000; ++i) {
    const station = 1000 + i * 50;
    rows.push(`S${i},${Math.floor(station / 100)}+${String(station % 100).padStart(2, '0')},${1 + (i % 5)},12,`
      + `${1 + (i % 4)},${30 + (i % 6) * 10},${configs[i % 3]},${i % 2 ? 'asphalt' : 'concrete'},yes,${20 + (i % 3) * 10}`);
  }
  const file = path.join(scratch, 'long.csv');
  fs.writeFileSync(file, `${rows.join('\n')}\n`);
  await openPage(page, pageUrl);
  await page.evaluate(() => {
    window.ticks = [];
    window.ticker = setInterval(() => window.ticks.push([performance.now(),
      document.querySelector('#corridorProgress').value]), 20);
  });
  await page.setInputFiles('#corridorFile', file);
  await page.waitForSelector('#corridorResults:not([hidden])', { timeout: 120000 });
  const ticks = await page.evaluate(() => {
    clearInterval(window.ticker);
    return window.ticks;
  });
  const during = ticks.filter(([, progress]) => progress > 0 && progress < 2);
  const values = new Set(during.map(([, progress]) => progress));
  assert.ok(values.size >= 3, `the bar took ${values.size} values while computing`);
  assert.ok(during.every(([, progress], i) => i === 0 || progress >= during[i - 1][1]), 'the bar went back');
  const longest = Math.max(...during.slice(1).map(([at], i) => at - during[i][0]));
  // A page computing on its own thread would not fire at all until done.
  assert.ok(longest < 1000, `the page held up for ${longest} ms while computing`);
  assert.ok((await offeredResults(page)).equals(nativeBatch(file, [])), 'the long file\'s results');
  return { ticks: during.length, longest };
}

async function main() {
  const scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'pcb-web-corridor-'));
  try {
    await withChromium(async (context) => {
      const page = await context.newPage();
      const errors = [];
      page.on('pageerror', (error) => errors.push(error.message));
      await checkFiles(page, scratch);
      await checkRefusal(page, scratch);
      await checkSiteLinks(page, scratch);
      const long = await checkLongFile(page, scratch);
      assert.deepEqual(errors, []);
      console.log('web corridor: the results as batch writes them for a file of points and a German one, by the '
        + 'chooser and dropped, with their own separator and one chosen; the chart as --corridor-chart; the summary '
        + 'printed as --corridor within 1 mm; a refused file in batch\'s words; each site linked to its result; '
        + '10,000 sites with the page free '
        + `(a timer fired ${long.ticks} times, at most ${Math.round(long.longest)} ms apart)`);
    });
  } finally {
    fs.rmSync(scratch, { recursive: true, force: true });
  }
}

main().catch((error) => {
  console.error(error);
  process.exit(1);
});
