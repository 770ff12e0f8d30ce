// The web edition's time from the start of loading to a usable form (the
// core compiled and the address's site filled in), opened from its folder in
// Debian's Chromium; the median of 9 loads in a fresh profile.
// Usage: node bench/WebPageBenchmark.js build-web/site (with tests/web's npm packages installed)
'use strict';
const { chromium } = require('../tests/web/node_modules/playwright-core');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { pathToFileURL } = require('node:url');

(async () => {
  const url = pathToFileURL(path.resolve(process.argv[2], 'index.html')).href +
    '?lanes=3&width=12&offset=2&speed=60&config=multilane-divided&pavement=concrete&barrier=yes&calculate';
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'pcb-web-bench-'));
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: '/usr/bin/chromium',
    headless: true,
    args: ['--headless', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
      '--disable-background-networking', '--disable-component-update', '--disable-sync'],
  });
  try {
    const page = await context.newPage();
    const times = [];
    for (let i = 0; i < 9; ++i) {
      await page.goto(url);
      await page.waitForSelector('body[data-ready=yes]', { state: 'attached' });
      times.push(await page.evaluate(() => performance.getEntriesByName('usable')[0].startTime));
    }
    times.sort((a, b) => a - b);
    console.log(`load to a usable form: ${times[4].toFixed(0)} ms (median of 9; ${times[0].toFixed(0)} to ${times[8].toFixed(0)})`);
  } finally {
    await context.close();
    fs.rmSync(profile, { recursive: true, force: true });
  }
})();
