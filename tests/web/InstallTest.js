// The web edition as an installed app, in Debian's Chromium: served from this
// machine by a server of the test's own, the page links its manifest (the
// program's name, start address and icons), registers the worker, which
// caches the site under the core's version and controls the page after a
// reload, and Chrome finds nothing against installing it; then, offline and
// with the server stopped, addresses that fill the form still give the native
// command line's result and messages, every file the page asks for (its
// pcb-core.wasm among them) answered from that cache. Opened from its folder
// the page asks for no file beside it and logs no error; served without them,
// it works from its own copy of the core and links no manifest.
// A new build served behind the installed page is said on it, and a reload
// shows that build whole.
// Usage: node InstallTest.js SITE_FOLDER PCB_DEFLECTION_CLI SCREENSHOT.png (the page offline)
'use strict';
const assert = require('node:assert/strict');
const { spawnSync } = require('node:child_process');
const fs = require('node:fs');
const http = require('node:http');
const os = require('node:os');
const path = require('node:path');
const { pathToFileURL } = require('node:url');
const { withChromium, openPage, dialogTexts } = require('./Chromium');

const [site, cli, screenshot] = process.argv.slice(2);
const types = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm',
  '.webmanifest': 'application/manifest+json', '.svg': 'image/svg+xml', '.png': 'image/png' };

// A static server on 127.0.0.1 for the site's folder, answering only the
// files named in only (all where null), as a server the page was copied to.
function serve(folder, only = null) {
  const server = http.createServer((request, response) => {
    const name = decodeURIComponent(new URL(request.url, 'http://x').pathname).slice(1) || 'index.html';
    const file = path.join(folder, name);
    if (name.includes('..') || (only && !only.includes(name)) || !fs.existsSync(file)) {
      response.writeHead(404).end();
      return;
    }
    response.writeHead(200, { 'Content-Type': types[path.extname(name)] || 'application/octet-stream' });
    response.end(fs.readFileSync(file));
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}
// Closed with the browser's kept-alive connections, as a server gone away.
const stop = (server) => new Promise((resolve) => {
  server.close(resolve);
  server.closeAllConnections();
});
const origin = (server) => `http://127.0.0.1:${server.address().port}`;

// The native command line's result text and messages (notes among them) for an address's query.
function nativeCalc(query) {
  const params = new URLSearchParams(query);
  const args = ['calc', ...['lanes', 'width', 'offset', 'speed', 'config', 'pavement']
    .filter((name) => params.has(name)).map((name) => `--${name}=${params.get(name)}`)];
  if (params.get('barrier') === 'yes') args.push('--barrier');
  const run = spawnSync(cli, args, { env: { ...process.env, LC_ALL: 'C.UTF-8' }, encoding: 'utf8' });
  const line = run.stdout.split('\n').find((l) => l.startsWith('Maximum deflection: '));
  const messages = run.stderr.split('\n').filter((l) => /^(message|note): /.test(l))
    .map((l) => l.replace(/^\w+: /, ''));
  return { result: line ? line.slice('Maximum deflection: '.length, -' in'.length) : '', messages };
}

// The addresses tried offline: one with a result, one the core refuses with a message.
const offlineQueries = [
  'lanes=2&width=12&offset=2&speed=60&config=2-lane-2-way&pavement=asphalt&barrier=yes&calculate',
  'lanes=2&width=12&offset=2&speed=60&config=2-lane-2-way&pavement=asphalt&calculate',
];

// A PNG's width and height, from its header.
const pngSize = (bytes) => [bytes.readUInt32BE(16), bytes.readUInt32BE(20)];

async function main() {
  await withChromium(checkInstall);
}

async function checkInstall(context) {
  const servers = [];
  const scratch = [];
  try {
    const page = await context.newPage();
    const errors = [];
    page.on('pageerror', (error) => errors.push(error.message));
    page.on('console', (message) => {
      if (message.type() === 'error') errors.push(`${message.text()} (${message.location().url})`);
    });
    const open = (url) => openPage(page, url);

    // From the folder: no manifest, no worker, no error.
    await open(pathToFileURL(path.resolve(site, 'index.html')).href);
    await page.waitForLoadState('load');
    assert.equal(await page.locator('link[rel=manifest]').count(), 0, 'a manifest linked from the folder');
    assert.deepEqual(errors, [], 'errors from the folder');

    // index.html copied alone to a server: it works from its own copy of the
    // core, and links no manifest.
    const alone = await serve(site, ['index.html']);
    servers.push(alone);
    // Chromium logs the refused worker's fetch and the missing pcb-core.wasm
    // (missing, so not of this build) itself; the page adds no error.
    const refusal = new RegExp('^A bad HTTP response code \\(404\\) was received when fetching the script|'
      + '^Failed to load resource: the server responded with a status of 404 .*/pcb-core\\.wasm\\?|pcb-core\\.wasm.*'
      + '(integrity|SRI)');
    const refused = page.waitForEvent('console', (message) => refusal.test(message.text()));
    await open(`${origin(alone)}/index.html?${offlineQueries[0]}`);
    assert.equal(await page.$eval('#txtdef', (e) => e.value), nativeCalc(offlineQueries[0]).result);
    await refused;
    assert.equal(await page.evaluate(() => navigator.serviceWorker.getRegistrations().then((r) => r.length)), 0);
    assert.equal(await page.locator('link[rel=manifest]').count(), 0, 'a manifest linked beside no manifest');
    await stop(servers.pop());
    assert.deepEqual(errors.filter((e) => !refusal.test(e)), [], 'errors with index.html alone');
    errors.length = 0;

    // The whole site served, from a copy that a new build can replace: the
    // manifest linked, read as Chrome reads it.
    const served = fs.mkdtempSync(path.join(os.tmpdir(), 'pcb-web-site-'));
    scratch.push(served);
    fs.cpSync(site, served, { recursive: true });
    const server = await serve(served);
    servers.push(server);
    const root = `${origin(server)}/`;
    await open(root);
    await page.waitForSelector('link[rel=manifest]', { state: 'attached' });
    const manifestUrl = await page.$eval('link[rel=manifest]', (link) => link.href);
    const manifest = await (await fetch(manifestUrl)).json();
    assert.equal(manifest.name, 'PCB Deflection Calculator');
    assert.equal(manifest.display, 'standalone');
    assert.equal(new URL(manifest.start_url, manifestUrl).href, `${root}index.html`);
    // Chrome installs an app with a 192 and a 512 px icon, each as it says it is.
    const sizes = [];
    for (const icon of manifest.icons) {
      const response = await fetch(new URL(icon.src, manifestUrl));
      assert.equal(response.status, 200, icon.src);
      assert.equal(response.headers.get('content-type'), icon.type, icon.src);
      if (icon.type === 'image/png') {
        const [width, height] = pngSize(Buffer.from(await response.arrayBuffer()));
        assert.equal(`${width}x${height}`, icon.sizes, icon.src);
        sizes.push(width);
      }
    }
    assert.deepEqual(sizes.sort((a, b) => a - b), [192, 512]);

    // The worker active, controlling the page once reloaded, its cache named by the core's version.
    // (ready gives the active worker while it may still be activating.)
    assert.equal(await page.evaluate(() => navigator.serviceWorker.ready.then((r) => (r.active.state === 'activated'
      ? 'activated' : new Promise((resolve) => r.active.addEventListener('statechange', (event) => {
        if (event.target.state !== 'activating') resolve(event.target.state);
      }))))), 'activated');
    await page.reload();
    await page.waitForSelector('body[data-ready=yes]', { state: 'attached' });
    assert.equal(await page.evaluate(() => navigator.serviceWorker.controller !== null), true, 'controlled');
    const [cacheNames, version] = await page.evaluate(async () => [await caches.keys(),
      (await pcbCore()).ccall('pcb_version', 'string', [], [])]);
    assert.match(version, /^\d+\.\d+/);
    assert.equal(cacheNames.length, 1);
    assert.match(cacheNames[0], new RegExp(`^pcb-deflection-${version}-[0-9a-f]{16}$`));

    // Nothing Chrome holds against installing it.
    const session = await context.newCDPSession(page);
    const { installabilityErrors } = await session.send('Page.getInstallabilityErrors');
    assert.deepEqual(installabilityErrors, []);
    await session.detach();

    // A new build behind the page: the page shown stays the old one and says
    // that reloading shows the new, which a reload then shows whole, in a
    // cache of its own in place of the old.
    const rebuilt = (file, change) => fs.writeFileSync(path.join(served, file),
      change(fs.readFileSync(path.join(served, file), 'utf8')));
    rebuilt('index.html', (text) => text.replace('<head>', '<head>\n<meta name="build" content="new">'));
    rebuilt('service-worker.js', (text) => text.replace(/(const cacheName = 'pcb-deflection-[^']*-)[0-9a-f]{16}'/,
      '$1000000000000000e\''));
    await page.evaluate(() => navigator.serviceWorker.getRegistration().then((r) => r.update()));
    await page.waitForSelector('#updated button');
    assert.equal(await page.textContent('#updated'), 'A new version of the calculator is ready: reload the page to '
      + 'use it. Reload');
    assert.equal(await page.locator('meta[name=build]').count(), 0, 'the old page took a file of the new build');
    await page.click('#updated button');
    await page.waitForSelector('meta[name=build]', { state: 'attached' });
    await page.waitForSelector('body[data-ready=yes]', { state: 'attached' });
    assert.equal(await page.textContent('#updated'), '');
    assert.deepEqual(await page.evaluate(() => caches.keys()), [`pcb-deflection-${version}-000000000000000e`]);

    // Offline, the server stopped: each address as the native calc, from the
    // cache, which answers every file the page asks for (its pcb-core.wasm
    // among them: the page's own copy is not needed).
    const answered = [];
    page.on('response', (response) => {
      // The page's workers are made from its own script (blob: addresses).
      if (!/^(data|blob):/.test(response.url()))
        answered.push([new URL(response.url()).pathname, response.status(), response.fromServiceWorker()]);
    });
    await context.setOffline(true);
    await stop(servers.pop());
    for (const query of offlineQueries) {
      await open(`${root}index.html?${query}`);
      const native = nativeCalc(query);
      assert.deepEqual(await dialogTexts(page), native.messages, query);
      assert.equal(await page.$eval('#txtdef', (e) => e.value), native.result, query);
    }
    assert.notEqual(nativeCalc(offlineQueries[0]).result, '');
    assert.deepEqual(answered.filter(([, status, fromWorker]) => status !== 200 || !fromWorker), []);
    assert.ok(answered.some(([name]) => name.endsWith('/pcb-core.wasm')), 'pcb-core.wasm not asked for');
    // The folder's own address, as an installed app may start.
    await open(`${root}?${offlineQueries[0]}`);
    assert.equal(await page.$eval('#txtdef', (e) => e.value), nativeCalc(offlineQueries[0]).result);
    await page.screenshot({ path: screenshot });

    assert.deepEqual(errors, []);
    console.log('web install: nothing linked from the folder or beside index.html alone; served, the manifest, its '
      + `icons and the worker's cache of version ${version}, installable; a new build said and shown whole on reload; `
      + 'offline, addresses as the native calc');
  } finally {
    for (const server of servers) await stop(server);
    for (const folder of scratch) fs.rmSync(folder, { recursive: true, force: true });
  }
}

main().catch((error) => {
  console.error(error);
  process.exit(1);
});
