// The web edition's loading time, served from this machine in Debian's
// Chromium, against a minimal page's load from the same server (its load
// event): the medians of 9 cold loads (a fresh browser context each), and
// their ratio, which should stay under 2.5. Two times of the page are taken,
// each from the start of the navigation: "usable", the page's mark once the
// windows are drawn, the core compiled and started, and the address's site
// filled in, from when a click on Calculate gives the result at once (each
// load then clicks it and checks that the result is shown); and, for the
// same address with calculate, the result shown in the output window.
// Beside them, since other work on the machine stretches every time taken
// by the clock, the processor time the page's main thread spends until
// usable, from Chromium's trace of 5 more loads (their median).
// Usage: node bench/WebPageBenchmark.js build-web/site [CPU_SLOWDOWN] (with tests/web's npm packages installed)
'use strict';
const { chromium } = require('../tests/web/node_modules/playwright-core');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const http = require('node:http');
const path = require('node:path');

const [site, slowdown = '1'] = process.argv.slice(2);
const minimal = '<!DOCTYPE html><html lang="en"><meta charset="utf-8"><title>Minimal</title><p>A minimal page.</p>';
const types = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm' };
const filled = 'lanes=3&width=12&offset=2&speed=60&config=multilane-divided&pavement=concrete&barrier=yes';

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
  response.writeHead(200, { 'Content-Type': types[path.extname(name)] || 'application/octet-stream' })
    .end(fs.readFileSync(file));
});

const median = (times) => [...times].sort((a, b) => a - b)[Math.floor(times.length / 2)];
const summary = (times) => `${median(times).toFixed(0)} ms (${Math.min(...times).toFixed(0)} to `
  + `${Math.max(...times).toFixed(0)})`;

(async () => {
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  const origin = `http://127.0.0.1:${server.address().port}`;
  const browser = await chromium.launch({ executablePath: '/usr/bin/chromium', headless: true,
    args: ['--headless', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
      '--disable-background-networking', '--disable-component-update', '--disable-sync'] });
  // One cold load of url, measured by measure(page).
  const load = async (url, measure) => {
    const context = await browser.newContext();
    try {
      const page = await context.newPage();
      const cdp = await context.newCDPSession(page);
      await cdp.send('Emulation.setCPUThrottlingRate', { rate: Number(slowdown) });
      await page.goto(url);
      return await measure(page);
    } finally {
      await context.close();
    }
  };
  const ready = (page) => page.waitForSelector('body[data-ready=yes]', { state: 'attached' });
  // The main thread's processor time from the navigation's start to the
  // usable mark: the thread time of the tasks it ran meanwhile.
  const mainThreadTime = async (url) => {
    const context = await browser.newContext();
    try {
      const page = await context.newPage();
      await page.goto('about:blank');
      await browser.startTracing(page, { categories: ['toplevel', 'blink.user_timing', 'devtools.timeline'] });
      await page.goto(url);
      await ready(page);
      const events = JSON.parse((await browser.stopTracing()).toString()).traceEvents;
      const usable = events.find((event) => event.name === 'usable');
      const start = events.filter((event) => event.name === 'navigationStart' && event.pid === usable.pid
        && event.args.data.documentLoaderURL === url)[0];
      return events.filter((event) => event.pid === start.pid && event.tid === start.tid && event.ph === 'X'
        && event.name === 'ThreadControllerImpl::RunTask' && event.ts >= start.ts && event.ts <= usable.ts)
        .reduce((sum, task) => sum + (task.tdur || 0), 0) / 1000;
    } finally {
      await context.close();
    }
  };
  try {
    const times = { minimal: [], usable: [], result: [] };
    for (let i = 0; i < 9; ++i) {
      times.minimal.push(await load(`${origin}/minimal.html`,
        (page) => page.evaluate(() => performance.getEntriesByType('navigation')[0].loadEventEnd)));
      times.usable.push(await load(`${origin}/index.html?${filled}`, async (page) => {
        await ready(page);
        const usable = await page.evaluate(() => performance.getEntriesByName('usable')[0].startTime);
        await page.click('#Command1');
        assert.notEqual(await page.$eval('#txtdef', (box) => box.value), '', 'Calculate gave no result');
        return usable;
      }));
      times.result.push(await load(`${origin}/index.html?${filled}&calculate`, async (page) => {
        await ready(page);
        return page.evaluate(() => performance.getEntriesByName('usable')[0].startTime);
      }));
    }
    const threadTimes = [];
    for (let i = 0; i < 5; ++i) threadTimes.push(await mainThreadTime(`${origin}/index.html?${filled}`));
    const m = median(times.minimal);
    console.log(`processor slowed ${slowdown}-fold, medians of 9 cold loads: a minimal page ${summary(times.minimal)}; `
      + `the page usable ${summary(times.usable)}, ratio ${(median(times.usable) / m).toFixed(2)} (goal: under 2.5); `
      + `an address's result shown ${summary(times.result)}, ratio ${(median(times.result) / m).toFixed(2)}; `
      + `the main thread's processor time until usable ${summary(threadTimes)}`);
  } finally {
    await browser.close();
    server.close();
  }
})();
