// What the web tests share: Debian's Chromium, headless, in a profile of its
// own that is removed after; the page opened until its script is ready; and
// the messages it shows, read and closed one by one.
'use strict';
const { chromium } = require('playwright-core');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');

// Runs use(context) in a fresh browser whose language is locale, closed and
// its profile removed after.
async function withChromium(use, locale = 'en-US') {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'pcb-web-profile-'));
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: '/usr/bin/chromium',
    headless: true,
    locale,
    args: ['--headless', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
      '--disable-background-networking', '--disable-component-update', '--disable-sync'],
  });
  try {
    return await use(context);
  } finally {
    await context.close();
    fs.rmSync(profile, { recursive: true, force: true });
  }
}

// The page at url, once its core has loaded and the address is carried out.
async function openPage(page, url) {
  await page.goto(url);
  await page.waitForSelector('body[data-ready=yes]', { state: 'attached' });
}

// The texts of the messages shown, each closed with OK, until none is left.
async function dialogTexts(page) {
  const texts = [];
  while (await page.isVisible('#dialog')) {
    texts.push(await page.textContent('#dialogText'));
    await page.click('#dialogOk');
  }
  return texts;
}

module.exports = { withChromium, openPage, dialogTexts };
