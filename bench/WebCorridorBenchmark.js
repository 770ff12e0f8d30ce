// A corridor of 10,000 sites in the web edition, in Debian's Chromium, against
// the native batch on the same file: the page's time from the file chosen to
// its results offered for download (the sites computed in the worker and the
// summary read back, each site's link on the page), whose goal is within 3
// times batch's whole run (batch FILE > /dev/null); and, beside it, to the
// chart drawn and to the summary's pages laid out. Medians of 5.
// Usage: node bench/WebCorridorBenchmark.js build-web/site build/cli/pcb-deflection-cli
// (with tests/web's npm packages installed)
'use strict';
const { chromium } = require('../tests/web/node_modules/playwright-core');
const { spawnSync } = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { pathToFileURL } = require('node:url');

const [site, cli] = process.argv.slice(2);
const median = (times) => [...times].sort((a, b) => a - b)[Math.floor(times.length / 2)];

// Sites every 50 ft, their entries varied as a road's are.
function corridorFile(folder) {
  const configs = ['2-lane-2-way', '3-lane-undivided', '4-lane-undivided', 'multilane-divided'];
  const rows = ['site,station,lanes,width,offset,speed,config,pavement,barrier,space_behind'];
  for (let i = 0; i < 10000; ++i) {
    const station = 1000 + i * 50;
    rows.push(`S${i},${Math.floor(station / 100)}+${String(station % 100).padStart(2, '0')},${1 + (i % 6)},`
      + `${10 + (i % 4)},${[1, 2, 3, 4.5][i % 4]},${[30, 45, 55, 60, 70][i % 5]},${configs[i % 4]},`
      + `${i % 3 ? 'asphalt' : 'concrete'},yes,${[20, 30, 40][i % 3]}`);
  }
  const file = path.join(folder, 'corridor.csv');
  fs.writeFileSync(file, `${rows.join('\n')}\n`);
  return file;
}

(async () => {
  const scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'pcb-web-corridor-bench-'));
  const browser = await chromium.launch({ executablePath: '/usr/bin/chromium', headless: true,
    args: ['--headless', '--no-sandbox', '--disable-gpu', '--no-first-run', '--disable-background-networking',
      '--disable-component-update', '--disable-sync'] });
  try {
    const file = corridorFile(scratch);
    const native = [];
    for (let i = 0; i < 5; ++i) {
      const start = process.hrtime.bigint();
      const run = spawnSync(cli, ['batch', file], { env: { ...process.env, LC_ALL: 'C.UTF-8' }, maxBuffer: 1 << 26 });
      native.push(Number(process.hrtime.bigint() - start) / 1e6);
      if (run.status !== 0) throw new Error(run.stderr.toString());
    }
    const offered = [];
    const shown = [];
    const pages = [];
    for (let i = 0; i < 5; ++i) {
      const context = await browser.newContext();
      try {
        const page = await context.newPage();
        await page.goto(pathToFileURL(path.resolve(site, 'index.html')).href);
        await page.waitForSelector('body[data-ready=yes]', { state: 'attached' });
        await page.evaluate(() => document.querySelector('#corridorFile').addEventListener('change', () => {
          window.chosen = performance.now();
        }));
        await page.setInputFiles('#corridorFile', file);
        // Each once the browser has drawn it.
        const drawn = () => page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => setTimeout(() =>
          resolve(performance.now() - window.chosen)))));
        await page.waitForSelector('#corridorResults:not([hidden])', { timeout: 300000 });
        offered.push(await drawn());
        await page.waitForSelector('#corridorChart svg', { timeout: 300000 });
        shown.push(await drawn());
        await page.waitForSelector('#corridorPrint:not([disabled])', { timeout: 600000 });
        pages.push(await page.evaluate(() => performance.now() - window.chosen));
      } finally {
        await context.close();
      }
    }
    const n = median(native);
    const range = (times) => `${median(times).toFixed(0)} ms (${Math.min(...times).toFixed(0)} to `
      + `${Math.max(...times).toFixed(0)})`;
    console.log(`10,000 sites: batch ${range(native)}; the page's results offered ${range(offered)}, `
      + `${(median(offered) / n).toFixed(2)} times batch (goal: within 3); its chart drawn ${range(shown)}; its `
      + `summary's pages laid out after ${(median(pages) / 1000).toFixed(1)} s`);
  } finally {
    await browser.close();
    fs.rmSync(scratch, { recursive: true, force: true });
  }
})();
