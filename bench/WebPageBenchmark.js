// The web edition's time from the start of loading to a usable form (the
// core compiled and the address's site filled in), served from this machine
// in Debian's Chromium, against a minimal page's load from the same server:
// the medians of 9 cold loads (a fresh browser context each), and their
// ratio, which should stay under 2.5.
// Usage: node bench/WebPageBenchmark.js build-web/site [CPU_SLOWDOWN] (with tests/web's npm packages installed)
'use strict';
const { chromium } = require('../tests/web/node_modules/playwright-core');
const fs = require('node:fs');
const http = require('node:http');
const path = require('node:path');

const [site, slowdown = '1'] = process.argv.slice(2);
const minimal = '<!DOCTYPE html><html lang="en"><meta charset="utf-8"><title>Minimal</title><p>A minimal page.</p>';

// The site's files, and the minimal page beside them.
const server = http.createServer((request, response) => {
  const name = new URL(request.url, 'http://x').pathname.slice(1) || 'index.html';
  if (name === 'minimal.html') {
    response.writeHead(200, { 'Content-Type': 'text/html' }).end(minimal);
    return;
  }
  const file = path.join(site, name);
  if (name.includes('..') || !fs.existsSync(file)) {
    response.writeHead(404).end();
    return;
  }
  response.writeHead(200, { 'Content-Type': name.endsWith('.html') ? 'text/html' : 'application/octet-stream' })
    .end(fs.readFileSync(file));
});

const median = (times) => [...times].sort((a, b) => a - b)[Math.floor(times.length / 2)];

(async () => {
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  const origin = `http://127.0.0.1:${server.address().port}`;
  const browser = await chromium.launch({ executablePath: '/usr/bin/chromium', headless: true,
    args: ['--headless', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
      '--disable-background-networking', '--disable-component-update', '--disable-sync'] });
  // One cold load: the time to the page's load event, or to its usable mark.
  const load = async (url, usable) => {
    const context = await browser.newContext();
    try {
      const page = await context.newPage();
      const cdp = await context.newCDPSession(page);
      await cdp.send('Emulation.setCPUThrottlingRate', { rate: Number(slowdown) });
      await page.goto(url);
      if (usable) {
        await page.waitForSelector('body[data-ready=yes]', { state: 'attached' });
        return await page.evaluate(() => performance.getEntriesByName('usable')[0].startTime);
      }
      return await page.evaluate(() => performance.getEntriesByType('navigation')[0].loadEventEnd);
    } finally {
      await context.close();
    }
  };
  try {
    const minimalTimes = [];
    const pageTimes = [];
    for (let i = 0; i < 9; ++i) {
      minimalTimes.push(await load(`${origin}/minimal.html`, false));
      pageTimes.push(await load(`${origin}/index.html?lanes=3&width=12&offset=2&speed=60&config=multilane-divided`
        + '&pavement=concrete&barrier=yes&calculate', true));
    }
    const [m, p] = [median(minimalTimes), median(pageTimes)];
    console.log(`processor slowed ${slowdown}-fold: a usable form after ${p.toFixed(0)} ms (median of 9 cold loads; `
      + `${Math.min(...pageTimes).toFixed(0)} to ${Math.max(...pageTimes).toFixed(0)}), a minimal page after `
      + `${m.toFixed(0)} ms; ratio ${(p / m).toFixed(2)} (goal: under 2.5)`);
  } finally {
    await browser.close();
    server.close();
  }
})();
