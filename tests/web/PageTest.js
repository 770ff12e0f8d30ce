// The web edition in Debian's Chromium, opened from its folder (file://):
// the same results as the native command line, its messages and notes, a
// result that never outlives the inputs that produced it, and the desktop's
// two windows: their layout tables' places, tab order and panning; the design
// aids with the site's chart; the report view with its design sheet, printed
// as calc --report prints it; and the page on phones, at 400 % zoom, in
// forced colours, with WCAG's text spacing, while it loads and without
// JavaScript.
// Usage: node PageTest.js SITE_FOLDER PCB_DEFLECTION_CLI SCREENSHOT.png LAYOUT.json
// (the output view with its chart is shot beside SCREENSHOT, as -chart.png,
// and the report view with shortened texts as -report.png)
'use strict';
const assert = require('node:assert/strict');
const { spawnSync } = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { pathToFileURL } = require('node:url');
const { withChromium, openPage, dialogTexts } = require('./Chromium');
const { paperPoints, pdfWords, pdfTitle, printedByLine, comparePrintouts } = require('./Printouts');

const [site, cli, screenshot, layoutFile] = process.argv.slice(2);
// The windows' layout tables as the core exports them to the page.
const layout = JSON.parse(fs.readFileSync(layoutFile, 'utf8'));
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

// The printed sites: the report view printed to PDF beside calc --report
// --design-sheet for each, on each paper and orientation, with and without the
// design sheet. Extrapolated on both counts; a width read otherwise than
// typed; a project number that takes two lines on every page; and texts too
// long for their lines, shortened with their suffix kept, in words with
// ligatures in the font (the en dash and "ffi").
const printedSites = [
  { name: 'extrapolated', project: 'P-17',
    site: { lanes: '5', width: '12', offset: '50', speed: '90', config: 'multilane-divided', pavement: 'concrete',
      barrier: true } },
  { name: 'misread width', project: 'P-17', space: '40',
    site: { lanes: '3', width: '12,5', offset: '2', speed: '60', config: 'multilane-divided', pavement: 'concrete',
      barrier: true } },
  { name: 'long project number', space: '40,5',
    project: 'I-95 NB MP 12.4-18.9 Stage 2B Temporary Barrier Layout Sheet TC-14 Rev 3 Contract 2024-117 Addendum 4',
    site: { lanes: '5', width: '12', offset: '2', speed: '60', config: '5-lane-undivided', pavement: 'asphalt',
      barrier: true } },
  { name: 'shortened',
    project: 'I-95 NB MP 12.4-18.9 Stage 2B Temporary Barrier Layout Sheet TC-14 Rev 3 Contract 2024-117 Addendum 4 '
      + '\u2013 median crossover work zone, Phase 3 of 5, night closures only, see the traffic control plan',
    site: { lanes: '4', width: '12,5 ft wide lanes on the northbound carriageway near the interchange', offset: '2',
      speed: '60', config: '4-lane-undivided', pavement: 'concrete', barrier: true } },
];
const shortenedMessage = 'A text too long for the page was shortened on the report, where it ends in \u2026.';
// Where a control of window must stand, in pixels: from its panel's inner
// top-left, or from the window's for the panel and the scroll bars, the
// twips of its row and of the frames it lies in over 15.
function designedBox(window, row) {
  const rows = Object.fromEntries(layout[window].map((r) => [r.name, r]));
  let [left, top] = [row.left, row.top];
  for (let c = rows[row.container]; c.kind !== 'Panel' && c.kind !== 'Window'; c = rows[c.container])
    [left, top] = [left + c.left, top + c.top];
  return [left, top, row.width, row.height].map((twips) => twips / 15);
}

// Each control's box on the page, the same way: figure boxes shown for the
// moment so that they have one.
async function shownBoxes(page, window) {
  return page.$$eval(`#${window} [data-name]`, (elements) => {
    const hidden = elements.filter((e) => e.hidden);
    hidden.forEach((e) => { e.hidden = false; });
    const client = elements[0].closest('.client').getBoundingClientRect();
    const panel = elements.find((e) => e.classList.contains('Panel'));
    const inner = panel.getBoundingClientRect();
    const boxes = Object.fromEntries(elements.map((e) => {
      const r = e.getBoundingClientRect();
      const [x, y] = panel.contains(e) && e !== panel
        ? [inner.left + panel.clientLeft, inner.top + panel.clientTop] : [client.left, client.top];
      return [e.dataset.name, [r.left - x, r.top - y, r.width, r.height]];
    }));
    hidden.forEach((e) => { e.hidden = true; });
    return boxes;
  });
}

async function checkLayout(page, window) {
  const boxes = await shownBoxes(page, window);
  for (const row of layout[window]) {
    if (row.kind === 'Window' || row.kind === 'Line') continue;
    const designed = designedBox(window, row);
    const shown = boxes[row.name];
    assert.ok(shown, `${window}.${row.name} is not on the page`);
    assert.ok(shown.every((v, i) => Math.abs(v - designed[i]) <= 1),
      `${window}.${row.name} stands at ${shown} where it is laid out at ${designed}`);
  }
}

// Tab from the window's start: the controls that take the focus in the rows'
// tab order, but hidden figures and, of a frame's options, all but the one
// selected (or the first where none is).
async function checkTabOrder(page, window) {
  const focusable = layout[window].filter((row) => row.takesFocus).sort((a, b) => a.tabIndex - b.tabIndex);
  const expected = [];
  for (const row of focusable) {
    const shown = await page.$eval(`#${window} [data-name="${row.name}"]`, (e) => !e.hidden);
    if (row.kind === 'Option') {
      const group = focusable.filter((r) => r.container === row.container);
      const checked = [];
      for (const option of group)
        if (await page.isChecked(`#${option.name}`)) checked.push(option);
      if ((checked[0] || group[0]) !== row) continue;
    }
    if (shown) expected.push(row.name);
  }
  // From the page's margin, where nothing takes the focus.
  await page.mouse.click(2, 2);
  const reached = [];
  for (let i = 0; i < expected.length; ++i) {
    await page.keyboard.press('Tab');
    reached.push(await page.evaluate(() => {
      const focused = document.activeElement;
      return (focused.closest('[data-name]') || focused).dataset.name;
    }));
  }
  assert.deepEqual(reached, expected, `${window}'s tab order`);
}

async function panelAt(page, window) {
  return page.$eval(`#${window} .Panel`, (panel) => [panel.offsetLeft, panel.offsetTop]);
}

// Drags a scroll bar's thumb past the end of its track; release() lets go.
async function dragToEnd(page, bar) {
  const thumb = await page.locator(`#${bar} .thumb`).boundingBox();
  const box = await page.locator(`#${bar}`).boundingBox();
  await page.mouse.move(thumb.x + thumb.width / 2, thumb.y + thumb.height / 2);
  await page.mouse.down();
  await page.mouse.move(box.x + box.width + 50, box.y + box.height + 50, { steps: 5 });
  return () => page.mouse.up();
}

// The same cases as the desktop's window tests, in pixels.
async function checkPanning(page) {
  await page.click('#HScroll1 .more');
  assert.deepEqual(await panelAt(page, 'Form1'), [-16, 0]);
  let release = await dragToEnd(page, 'HScroll1');
  assert.deepEqual(await panelAt(page, 'Form1'), [-157, 0]);
  await release();
  assert.deepEqual(await panelAt(page, 'Form1'), [-157, 0]);
  await page.click('#HScroll1 .less');
  assert.deepEqual(await panelAt(page, 'Form1'), [-141, 0]);
  await page.click('#VScroll1 .more');
  assert.deepEqual(await panelAt(page, 'Form1'), [-141, -9]);
  await (await dragToEnd(page, 'VScroll1'))();
  assert.deepEqual(await panelAt(page, 'Form1'), [-141, -88]);
  await page.focus('#HScroll1');
  await page.keyboard.press('Home');
  await page.focus('#VScroll1');
  await page.keyboard.press('Home');
  assert.deepEqual(await panelAt(page, 'Form1'), [0, 0]);

  await page.click('#Command2');
  // An arrow: the offset is the value in twips. A drag: 8 twips a unit down,
  // 13.92 across, until the release makes the value the offset again.
  await page.click('#HScroll2 .more');
  assert.deepEqual(await panelAt(page, 'Form2'), [-1, 0]);
  release = await dragToEnd(page, 'VScroll2');
  assert.deepEqual(await panelAt(page, 'Form2'), [-1, -53]);
  await release();
  assert.deepEqual(await panelAt(page, 'Form2'), [-1, -7]);
  release = await dragToEnd(page, 'HScroll2');
  assert.deepEqual(await panelAt(page, 'Form2'), [-93, -7]);
  await release();
  assert.deepEqual(await panelAt(page, 'Form2'), [-7, -7]);
  await page.keyboard.press('Home');
  await page.focus('#VScroll2');
  await page.keyboard.press('Home');
  assert.deepEqual(await panelAt(page, 'Form2'), [0, 0]);
}

// The chart drawn in the output view against the core's series: in each
// panel, every run a polyline of its own (a dot where it is one point) whose
// points stand where the plot's frame and axes place the series' points; the
// spans beyond the tables hatched with their legend entry, and the site's
// point hollow where it lies beyond them.
async function checkChart(page, series) {
  const panels = await page.$$eval('#chart svg g.panel', (groups) => groups.map((group) => {
    const plot = group.querySelector('rect.plot');
    const number = (name) => Number(plot.getAttribute(name));
    return {
      hatched: [...group.querySelectorAll('g.extrapolated[data-x]:not([data-x=""])')]
        .map((e) => e.dataset.x.split(' ').map(Number)),
      hatchLines: group.querySelectorAll('g.extrapolated line').length,
      legend: group.querySelector('g.legend').textContent,
      hollow: group.querySelector('circle.site').classList.contains('hollow'),
      plot: [number('x'), number('y'), number('width'), number('height')],
      x: plot.dataset.x.split(' ').map(Number),
      y: plot.dataset.y.split(' ').map(Number),
      runs: [...group.querySelectorAll('[data-series]')].map((e) => ({
        series: Number(e.dataset.series),
        points: e.tagName === 'circle' ? [[Number(e.getAttribute('cx')), Number(e.getAttribute('cy'))]]
          : e.getAttribute('points').trim().split(' ').map((p) => p.split(',').map(Number)),
      })),
    };
  }));
  assert.equal(panels.length, 2);
  const curves = [series.speedCurves, [series.offsetCurve]];
  const extrapolated = [series.speedExtrapolated, series.offsetExtrapolated];
  panels.forEach((panel, p) => {
    assert.deepEqual(panel.hatched, extrapolated[p], `panel ${p}: the hatched spans`);
    assert.equal(panel.hatchLines > 0, extrapolated[p].length > 0, `panel ${p}: hatching drawn`);
    assert.equal(panel.legend.includes('extrapolated beyond the tables'), extrapolated[p].length > 0,
      `panel ${p}: the legend entry`);
    assert.equal(panel.hollow, series.siteExtrapolated, `panel ${p}: the site's point`);
    const expected = curves[p].flatMap((curve, k) => curve.runs.map((run) => ({ series: k, run })));
    assert.equal(panel.runs.length, expected.length, `panel ${p}: one element a run`);
    const [left, top, width, height] = panel.plot;
    const at = ([x, y]) => [left + ((x - panel.x[0]) / (panel.x[1] - panel.x[0])) * width,
      top + height - ((y - panel.y[0]) / (panel.y[1] - panel.y[0])) * height];
    expected.forEach(({ series: k, run }, i) => {
      const drawn = panel.runs[i];
      assert.equal(drawn.series, k, `panel ${p}, run ${i}`);
      assert.equal(drawn.points.length, run.length, `panel ${p}, run ${i}`);
      run.forEach((point, j) => {
        const [x, y] = at(point);
        assert.ok(Math.abs(drawn.points[j][0] - x) < 0.02 && Math.abs(drawn.points[j][1] - y) < 0.02,
          `panel ${p}, run ${i}, point ${j}: ${drawn.points[j]} where ${point} stands at ${[x, y]}`);
      });
    });
  });
}

// The chart shown is the SVG that chart --output writes for the same site,
// text for text, and the page shows it as it stands.
async function checkChartIsTheCommandLines(page, siteArgs) {
  const scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'pcb-web-chart-'));
  try {
    const file = path.join(scratch, 'site.svg');
    const run = spawnSync(cli, ['chart', ...siteArgs, `--output=${file}`],
      { env: { ...process.env, LC_ALL: 'C.UTF-8' }, encoding: 'utf8' });
    assert.equal(run.status, 0, run.stderr);
    const native = fs.readFileSync(file, 'utf8');
    const values = Object.fromEntries(siteArgs.map((arg) => arg.slice(2).split('=')));
    const same = await page.evaluate(async ([text, site]) => {
      const core = await pcbCore();
      const svg = core.ccall('pcb_chart_svg', 'string', ['string', 'string', 'string', 'string', 'number', 'number',
        'number', 'string', 'string', 'number', 'number'], [site.lanes, site.width, site.offset, site.speed, 1,
        site.pavement === 'asphalt' ? 1 : 2, 1, '.', site['space-behind'], 1600, 1000]);
      const parsed = new DOMParser().parseFromString(text, 'image/svg+xml').documentElement;
      return { core: svg === text, shown: document.querySelector('#chart svg').isEqualNode(document.importNode(parsed, true)) };
    }, [native, values]);
    assert.deepEqual(same, { core: true, shown: true }, 'the page\'s chart against chart --output');
  } finally {
    fs.rmSync(scratch, { recursive: true, force: true });
  }
}

// The address read as batch files read their columns: captions, any case and
// spreadsheets' booleans give calc's result, and the address is written again
// with the names it read; a value that spells no option is said, naming the
// parameter and the value, and left out.
const addressSpellings = [
  { params: { lanes: '2', config: '2 Lane 2 Way', pavement: 'Asphalt', barrier: 'TRUE' },
    read: { config: '2-lane-2-way', pavement: 'asphalt', barrier: 'yes' }, messages: [] },
  { params: { config: ' MULTILANE DIVIDED ', pavement: 'CONCRETE', barrier: 'WAHR' },
    read: { config: 'multilane-divided', pavement: 'concrete', barrier: 'yes' }, messages: [] },
  { params: { config: 'multilane-divided', pavement: 'concrete', barrier: '1' },
    read: { config: 'multilane-divided', pavement: 'concrete', barrier: 'yes' }, messages: [] },
  { params: { lanes: '2', config: '2-lane-2-way', pavement: 'asphalt', barrier: 'FALSCH' },
    read: { config: '2-lane-2-way', pavement: 'asphalt', barrier: null }, messages: ['Not computed'] },
  { params: { config: 'bogus', pavement: 'asphalt', barrier: 'yes' },
    read: { config: null, pavement: 'asphalt', barrier: 'yes' },
    messages: ['The address\'s config "bogus" is unknown (expected 2-lane-2-way'] },
  { params: { lanes: '2', config: '2-lane-2-way', pavement: 'gravel', barrier: 'maybe' },
    read: { config: '2-lane-2-way', pavement: null, barrier: null },
    messages: ['The address\'s pavement "gravel" is unknown (expected asphalt, concrete, in any case, or empty)',
      'The address\'s barrier "maybe" is unknown (expected yes, no, true, false, 1, 0, y, n, or a spreadsheet\'s',
      'Not computed'] },
];

async function checkAddressSpellings(page) {
  for (const { params, read, messages } of addressSpellings) {
    const label = JSON.stringify(params);
    const query = new URLSearchParams({ lanes: '3', width: '12', offset: '2', speed: '60', ...params });
    await openPage(page, `${pageUrl}?${query}&calculate`);
    const said = await dialogTexts(page);
    assert.equal(said.length, messages.length, `${label}: ${said}`);
    said.forEach((text, i) => assert.ok(text.startsWith(messages[i]), `${label}: "${text}"`));
    const site = { lanes: params.lanes || '3', width: '12', offset: '2', speed: '60', config: read.config || '',
      pavement: read.pavement || '', barrier: read.barrier === 'yes' };
    assert.equal(await page.$eval('#txtdef', (e) => e.value), nativeCalc(site).result, label);
    const rewritten = new URL(page.url()).searchParams;
    for (const name of ['config', 'pavement', 'barrier'])
      assert.equal(rewritten.get(name), read[name], `${label}: the address's ${name}`);
  }
}

// The message box as the desktop's: the program's name as its title, over the
// window that opened it, OK centred; nothing behind it takes a key or a click
// while it shows; Enter, OK and Escape close it; the focus goes back. A text
// longer than a batch file's field is refused, and the page works on.
async function checkMessageBox(page) {
  await openPage(page, `${pageUrl}?lanes=2&width=12&offset=2&speed=60&config=2-lane-2-way&pavement=asphalt`
    + '&barrier=yes');
  await page.click('#Command3');
  assert.equal(await page.textContent('#dialogTitle'), 'PCB Deflection Calculator');
  // The desktop's note, as the core exports it with the layout.
  assert.equal(await page.textContent('#dialogText'), layout.explanations);
  const [box, ok, window] = await Promise.all(['#dialog', '#dialogOk', '#Form1'].map((selector) =>
    page.$eval(selector, (e) => { const r = e.getBoundingClientRect(); return [r.left, r.top, r.right, r.bottom]; })));
  const viewport = page.viewportSize();
  const visible = [Math.max(window[0], 0), Math.max(window[1], 0), Math.min(window[2], viewport.width),
    Math.min(window[3], viewport.height)];
  for (const axis of [0, 1])
    assert.ok(Math.abs(box[axis] + box[axis + 2] - visible[axis] - visible[axis + 2]) <= 2, `centred: ${box}`);
  assert.ok(Math.abs(ok[0] + ok[2] - box[0] - box[2]) <= 2, `OK centred: ${ok} in ${box}`);
  assert.ok(box[2] - box[0] <= 482, 'the text wrapped');
  for (let i = 0; i < 4; ++i) {
    await page.keyboard.press('Tab');
    // Out of the document (to the browser's own controls) at most, as the
    // box's last control passes the focus on.
    const focused = await page.evaluate(() => document.activeElement.id || document.activeElement.tagName);
    assert.ok(['dialogOk', 'BODY'].includes(focused), `Tab went to ${focused} behind the message box`);
  }
  // A click on Calculate behind the box does nothing.
  const calculateButton = await page.$eval('#Command1', (e) => {
    const r = e.getBoundingClientRect();
    return [r.x + 5, r.y + 5];
  });
  await page.mouse.click(...calculateButton);
  await page.keyboard.press('Escape');
  assert.equal(await page.isVisible('#dialog'), false, 'Escape closes the message');
  assert.equal(await page.$eval('#txtdef', (e) => e.value), '', 'a click behind the box calculated');
  assert.equal(await page.evaluate(() => document.activeElement.id), 'Command3', 'the focus back');
  // Two notes in turn: Escape closes each, and the focus goes to the result.
  await page.fill('#txtWidth', '12,5');
  await page.fill('#txtVd', '6 0');
  await page.click('#Command1');
  assert.equal(await page.isVisible('#dialog'), true);
  await page.keyboard.press('Escape');
  assert.equal(await page.isVisible('#dialog'), true, 'the second note');
  await page.keyboard.press('Escape');
  assert.equal(await page.isVisible('#dialog'), false);
  assert.equal(await page.evaluate(() => document.activeElement.id), 'txtdef');

  await page.click('#Back');
  const long = `12${'0'.repeat(2000000)}`;
  await page.$eval('#txtWidth', (e, text) => { e.value = text; e.dispatchEvent(new Event('input')); }, long);
  await page.fill('#txtL', '2');
  await page.fill('#txtVd', '60');
  await page.click('#Command1');
  assert.deepEqual(await dialogTexts(page), ['Lane Width (w): the text is 2000002 bytes long, more than the 1048576 '
    + 'bytes (1 MiB) a box takes. It was not read.']);
  assert.equal(await page.evaluate(() => document.activeElement.id), 'txtWidth');
  await page.fill('#txtWidth', '12');
  await page.click('#Command1');
  assert.equal(await page.$eval('#txtdef', (e) => e.value), '35.89044', 'no result after a long text');
}

// Calculate, Forward, Back and the report view each add an entry to the
// history; the browser's Back and Forward show each again, its form and view,
// calculated again without its messages.
async function checkHistory(page) {
  await openPage(page, `${pageUrl}?lanes=2&width=12,5&offset=2&speed=60&config=2-lane-2-way&pavement=asphalt`
    + '&barrier=yes');
  await page.click('#Command1');
  assert.equal((await dialogTexts(page)).length, 1, 'the note on 12,5');
  await page.click('#Back');
  await page.fill('#txtVd', '45');
  await page.click('#Command1');
  await dialogTexts(page);
  await page.click('#cmdPrinter');
  assert.equal(await page.evaluate(() => document.activeElement.id), 'reportBack', 'the focus after Print');
  await page.click('#reportBack');
  const view = async () => ({
    view: await page.evaluate(() => ['Form1', 'Form2', 'Report'].find((id) => !document.getElementById(id).hidden)),
    speed: await page.inputValue('#txtVd'),
    result: await page.$eval('#txtdef', (e) => e.value),
    said: await page.isVisible('#dialog'),
  });
  const result = (speed) => nativeCalc({ lanes: '2', width: '12,5', offset: '2', speed, config: '2-lane-2-way',
    pavement: 'asphalt', barrier: true }).result;
  const entry = (shownView, speed, calculated) => ({ view: shownView, speed, result: calculated ? result(speed) : '',
    said: false });
  const entries = [entry('Form1', '60', false), entry('Form2', '60', true), entry('Form1', '60', true),
    entry('Form2', '45', true), entry('Report', '45', true), entry('Form2', '45', true)];
  assert.deepEqual(await view(), entries[5]);
  for (let i = 4; i >= 0; --i) {
    await page.goBack();
    assert.deepEqual(await view(), entries[i], `Back to entry ${i}`);
  }
  for (let i = 1; i <= 5; ++i) {
    await page.goForward();
    assert.deepEqual(await view(), entries[i], `Forward to entry ${i}`);
  }
  assert.ok(new URL(page.url()).searchParams.has('calculate'));
  assert.equal(new URL(page.url()).searchParams.get('view'), 'output');
}

// The browser's own Print: the report wherever there is a result, else the
// input window as it stands; never a blank page.
async function checkBrowserPrint(page) {
  const scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'pcb-web-print-'));
  const printed = async () => {
    const file = path.join(scratch, 'print.pdf');
    await page.pdf({ path: file, preferCSSPageSize: true });
    return pdfWords(file).map((p) => p.words.map((word) => word.text).join(' '));
  };
  try {
    await openPage(page, `${pageUrl}?lanes=2&width=12&offset=2&speed=60`);
    const input = await printed();
    assert.equal(input.length, 1);
    assert.match(input[0], /Input Form/);
    await openPage(page, `${address({ lanes: '2', width: '12', offset: '2', speed: '60', config: '2-lane-2-way',
      pavement: 'asphalt', barrier: true })}&view=input`);
    for (const view of ['input', 'output', 'report']) {
      if (view === 'output') await page.click('#Command2');
      if (view === 'report') await page.click('#cmdPrinter');
      const pages = await printed();
      assert.equal(pages.length, 1, view);
      assert.match(pages[0], /INPUT PARAMETERS .* 35\.89044/, `the report printed from the ${view} view`);
    }
    // Forward without a result: the input window.
    await openPage(page, `${pageUrl}?lanes=2&width=12&offset=2&speed=60&view=output`);
    assert.match((await printed())[0], /Input Form/);
  } finally {
    fs.rmSync(scratch, { recursive: true, force: true });
  }
}

// A screen as a phone's or a zoomed browser's, through the DevTools protocol
// in the same browser: width x height CSS px at scale device pixels a CSS
// px, with touch where touch.
async function emulateScreen(cdp, { width, height, scale, touch }) {
  await cdp.send('Emulation.setDeviceMetricsOverride', { width, height, deviceScaleFactor: scale, mobile: touch });
  await cdp.send('Emulation.setTouchEmulationEnabled', { enabled: touch, maxTouchPoints: touch ? 5 : 1 });
}
async function restoreScreen(cdp) {
  await cdp.send('Emulation.clearDeviceMetricsOverride');
  await cdp.send('Emulation.setTouchEmulationEnabled', { enabled: false });
}

// A finger's tap at the middle of selector's element, scrolled into view.
async function tap(page, cdp, selector) {
  const element = page.locator(selector);
  await element.scrollIntoViewIfNeeded();
  const box = await element.boundingBox();
  const point = { x: box.x + box.width / 2, y: box.y + box.height / 2 };
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [point] });
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
}

// The page's width beyond the screen's, in CSS px: 0 where it scrolls only up and down.
const overflowWidth = (page) => page.evaluate(() => document.documentElement.scrollWidth
  - document.documentElement.clientWidth);

// The controls of the view shown that a finger aims at and are smaller than
// 24 x 24 CSS px: buttons, boxes, and an option's or check box's whole label.
const smallTargets = (page) => page.$$eval('main button, main input[type="text"], main .Option, main select, '
  + 'main label:has(input[type="checkbox"]), main [role="status"]', (targets) => targets
  .filter((t) => t.getClientRects().length > 0 && !t.closest('[hidden]'))
  .map((t) => [t.id || t.dataset.name || t.textContent, t.getBoundingClientRect()])
  .filter(([, r]) => r.width < 24 || r.height < 24).map(([name, r]) => `${name} ${r.width}x${r.height}`));

// The message box and its OK inside the screen the user sees (the visual viewport).
async function checkOnScreen(page, label) {
  const [box, ok, screen] = await page.evaluate(() => {
    const rect = (id) => { const r = document.getElementById(id).getBoundingClientRect(); return [r.left, r.top, r.right, r.bottom]; };
    const v = window.visualViewport;
    return [rect('dialog'), rect('dialogOk'), [v.offsetLeft, v.offsetTop, v.offsetLeft + v.width, v.offsetTop + v.height]];
  });
  for (const [name, r] of [['the message box', box], ['its OK', ok]]) {
    assert.ok(r[0] >= screen[0] - 0.5 && r[1] >= screen[1] - 0.5 && r[2] <= screen[2] + 0.5 && r[3] <= screen[3] + 0.5,
      `${label}: ${name} at ${r} beyond the screen ${screen}`);
  }
}

// Phones and zoom: at 320 x 568 and 375 x 667 with touch, and a 1280 x 1024
// screen at 400 % (320 x 256 CSS px), the windows in one column that scrolls
// up and down only, every target 24 px or more; a whole calculation by touch
// gives calc's result, and the message boxes open on the screen, also where a
// pinch has zoomed into a corner of it.
const screens = [
  { name: '320 x 568 with touch', width: 320, height: 568, scale: 2, touch: true },
  { name: '375 x 667 with touch', width: 375, height: 667, scale: 2, touch: true },
  { name: '400 % zoom', width: 320, height: 256, scale: 4, touch: false },
];
async function checkScreens(page) {
  const cdp = await page.context().newCDPSession(page);
  const site = { lanes: '3', width: '12', offset: '2', speed: '60', config: 'multilane-divided',
    pavement: 'concrete', barrier: true };
  try {
    for (const screen of screens) {
      await emulateScreen(cdp, screen);
      await openPage(page, pageUrl);
      assert.equal(await page.evaluate(() => document.body.classList.contains('reflow')), true, screen.name);
      assert.equal(await overflowWidth(page), 0, `${screen.name}: the input window scrolls sideways`);
      assert.deepEqual(await smallTargets(page), [], `${screen.name}: small targets`);
      const press = screen.touch ? (selector) => tap(page, cdp, selector) : (selector) => page.click(selector);
      for (const [id, text] of [['txtLane', site.lanes], ['txtWidth', site.width], ['txtL', site.offset],
        ['txtVd', site.speed]]) {
        await press(`#${id}`);
        assert.equal(await page.evaluate(() => document.activeElement.id), id, `${screen.name}: ${id} focused`);
        await page.keyboard.type(text);
      }
      for (const option of ['optLane5', 'optPav2', 'optPCB1']) await press(`label:has(#${option})`);
      await press('#Command1');
      assert.equal(await page.$eval('#txtdef', (e) => e.value), nativeCalc(site).result, screen.name);
      assert.equal(await page.isVisible('#Form2'), true);
      assert.equal(await overflowWidth(page), 0, `${screen.name}: the output window scrolls sideways`);
      assert.deepEqual(await smallTargets(page), [], `${screen.name}: small targets in the output window`);
      // The report view's pages drawn to the width.
      await press('#cmdPrinter');
      assert.equal(await page.isVisible('#pages .page'), true);
      assert.equal(await overflowWidth(page), 0, `${screen.name}: the report view scrolls sideways`);
      await press('#reportBack');
      // The result and its buttons above the figure.
      const [result, figure] = await Promise.all(['#txtdef', '#M3'].map((s) => page.locator(s).boundingBox()));
      assert.ok(result.y + result.height <= figure.y, `${screen.name}: the figure above the result`);
      await press('#Back');
      await press('#Command3');
      await checkOnScreen(page, screen.name);
      await press('#dialogOk');
      assert.equal(await page.isVisible('#dialog'), false);
    }
    // Zoomed by a pinch into the bottom right of a phone's screen; the boxes
    // filled, so that Calculate says one thing only (no pavement).
    await emulateScreen(cdp, screens[1]);
    await openPage(page, `${pageUrl}?lanes=2&width=12&offset=2&speed=60`);
    await cdp.send('Emulation.setPageScaleFactor', { pageScaleFactor: 2 });
    await page.mouse.move(100, 100);
    await page.mouse.wheel(1000, 1000);
    await page.waitForFunction(() => window.visualViewport.offsetLeft > 0 && window.visualViewport.offsetTop > 0);
    await page.$eval('#Command1', (button) => button.click());
    await checkOnScreen(page, 'pinch-zoomed');
    await page.keyboard.press('Enter');
    assert.equal(await page.isVisible('#dialog'), false);
    await cdp.send('Emulation.setPageScaleFactor', { pageScaleFactor: 1 });
  } finally {
    await restoreScreen(cdp);
    await cdp.detach();
  }
}

// An element's screenshot as the browser decodes it: its pixels, each [r, g, b, a].
async function screenshotPixels(page, selector) {
  const png = (await page.locator(selector).screenshot()).toString('base64');
  return page.evaluate(async (data) => {
    const image = new Image();
    image.src = `data:image/png;base64,${data}`;
    await image.decode();
    const canvas = Object.assign(document.createElement('canvas'), { width: image.width, height: image.height });
    const context = canvas.getContext('2d');
    context.drawImage(image, 0, 0);
    const bytes = context.getImageData(0, 0, image.width, image.height).data;
    const pixels = [];
    for (let i = 0; i < bytes.length; i += 4) pixels.push([...bytes.slice(i, i + 4)]);
    return pixels;
  }, png);
}

// The browser's font size set to 24 px: every caption half as large again,
// and the windows, whose captions no longer fit their places, in one column.
async function checkBrowserFontSize(page) {
  const cdp = await page.context().newCDPSession(page);
  const sizes = () => page.$$eval('#Label1, #Command1, #dialog', (elements) => elements.map((e) =>
    parseFloat(getComputedStyle(e).fontSize)));
  try {
    await openPage(page, pageUrl);
    const before = await sizes();
    await cdp.send('Page.setFontSizes', { fontSizes: { standard: 24 } });
    await openPage(page, pageUrl);
    assert.deepEqual(await sizes(), before.map((size) => size * 1.5));
    assert.equal(await page.evaluate(() => document.body.classList.contains('reflow')), true);
    assert.equal(await overflowWidth(page), 0);
  } finally {
    await cdp.send('Page.setFontSizes', { fontSizes: { standard: 16 } });
    await cdp.detach();
  }
}

// High contrast (forced colours, as Windows' themes), in a dark theme, where
// black lines vanish: a chosen option looks other than one not chosen, and
// the sketch's lines (its captions hidden for the shot) stand out from its
// ground by a few hundred pixels.
async function checkForcedColours(page) {
  await page.emulateMedia({ forcedColors: 'active', colorScheme: 'dark' });
  try {
    await openPage(page, `${pageUrl}?config=multilane-divided`);
    const [unchecked, checked] = await Promise.all(['#optLane1', '#optLane5'].map((s) => screenshotPixels(page, s)));
    assert.notDeepEqual(checked, unchecked, 'a chosen option looks as one not chosen');
    await page.$$eval('.Sketch .Label', (labels) => labels.forEach((label) => { label.style.visibility = 'hidden'; }));
    const sketch = await screenshotPixels(page, '.Sketch');
    const ground = sketch[Math.floor(sketch.length / 2)].join();
    const drawn = sketch.filter((pixel) => pixel.join() !== ground).length;
    assert.ok(drawn > 500, `the sketch's lines: ${drawn} pixels drawn`);
    // The report view's pages stay paper: black on white, as they print.
    await openPage(page, `${address({ lanes: '3', width: '12', offset: '2', speed: '60', config: 'multilane-divided',
      pavement: 'concrete', barrier: true })}&report`);
    const paper = await screenshotPixels(page, '#pages .page');
    assert.deepEqual(paper[0], [255, 255, 255, 255], 'the report page\'s ground');
    const dark = paper.filter(([red, green, blue]) => red + green + blue < 200).length;
    assert.ok(dark > 500, `the report's words: ${dark} dark pixels`);
  } finally {
    await page.emulateMedia({ forcedColors: 'none', colorScheme: 'light' });
  }
}

// WCAG's text spacing (line height 1.5 times the font size, paragraphs 2,
// letters 0.12 and words 0.16 em apart) set by a reader's style: no control's
// text passes its control's box, in either window; the page still scrolls
// only up and down.
async function checkTextSpacing(page) {
  await openPage(page, address({ lanes: '3', width: '12', offset: '2', speed: '60', config: 'multilane-divided',
    pavement: 'concrete', barrier: true }));
  await page.addStyleTag({ content: '* { line-height: 1.5 !important; letter-spacing: 0.12em !important; '
    + 'word-spacing: 0.16em !important; } p { margin-bottom: 2em !important; }' });
  for (const window of ['Form2', 'Form1']) {
    if (window === 'Form1') await page.click('#Back');
    const passing = await page.$eval(`#${window}`, (section) => {
      const found = [];
      const range = document.createRange();
      const walker = document.createTreeWalker(section, NodeFilter.SHOW_TEXT);
      for (let text = walker.nextNode(); text; text = walker.nextNode()) {
        const control = text.parentElement.closest('[data-name]');
        if (!control || !text.data.trim() || control.closest('[hidden]')) continue;
        range.selectNodeContents(text);
        const [inner, outer] = [range.getBoundingClientRect(), control.getBoundingClientRect()];
        if (inner.left < outer.left - 1 || inner.top < outer.top - 1 || inner.right > outer.right + 1
          || inner.bottom > outer.bottom + 1)
          found.push(`${control.dataset.name} "${text.data}"`);
      }
      return found;
    });
    // The notes' line alone is cut, with its ellipsis, by design.
    assert.deepEqual(passing.filter((text) => !text.startsWith('lblNotes')), [], `${window}: text past its box`);
    assert.deepEqual(await page.$$eval(`#${window} input[type="text"]`, (boxes) => boxes
      .filter((box) => box.scrollWidth > box.clientWidth + 1).map((box) => box.id)), [], `${window}: a box's text cut`);
    assert.equal(await overflowWidth(page), 0, `${window}: sideways with the text spacing`);
  }
}

// While the core loads (the processor slowed six-fold), Calculate says so to
// a screen reader, and a click on it as soon as the page is parsed (in a page
// of its own, which clicks then) is not lost: once loaded, the result is
// calc's. Then Enter in a box calculates as the button does, and the number
// boxes ask for a decimal keypad.
async function checkLoadingAndKeys(page) {
  const site = { lanes: '3', width: '12', offset: '2', speed: '60', config: 'multilane-divided', pavement: 'concrete',
    barrier: true };
  const loadingPage = await page.context().newPage();
  const cdp = await loadingPage.context().newCDPSession(loadingPage);
  try {
    await cdp.send('Emulation.setCPUThrottlingRate', { rate: 6 });
    await loadingPage.addInitScript(() => document.addEventListener('DOMContentLoaded', () => {
      const button = document.getElementById('Command1');
      const description = button.getAttribute('aria-describedby');
      window.atClick = { ready: document.body.dataset.ready === 'yes',
        said: description ? document.getElementById(description).textContent : '' };
      button.click();
    }));
    await openPage(loadingPage, address(site).replace('&calculate=', ''));
    const atClick = await loadingPage.evaluate(() => window.atClick);
    assert.equal(atClick.ready, false, 'the core had loaded before the click');
    assert.match(atClick.said, /loading/);
    assert.equal(await loadingPage.$eval('#txtdef', (e) => e.value), nativeCalc(site).result,
      'the click during loading');
    assert.equal(await loadingPage.isVisible('#Form2'), true);
    assert.equal(await loadingPage.$eval('#Command1', (e) => e.getAttribute('aria-describedby')), null);
  } finally {
    await cdp.detach();
    await loadingPage.close();
  }
  await openPage(page, address(site));
  await page.click('#Back');
  assert.deepEqual(await page.$$eval('#txtLane, #txtWidth, #txtL, #txtVd', (boxes) => boxes.map((b) => b.inputMode)),
    ['decimal', 'decimal', 'decimal', 'decimal']);
  for (const id of ['txtVd', 'txtPro']) {
    await page.fill('#txtVd', id === 'txtVd' ? '45' : '50');
    await page.focus(`#${id}`);
    await page.keyboard.press('Enter');
    assert.equal(await page.$eval('#txtdef', (e) => e.value),
      nativeCalc({ ...site, speed: id === 'txtVd' ? '45' : '50' }).result, `Enter in ${id}`);
    assert.equal(await page.isVisible('#Form2'), true);
    await page.click('#Back');
  }
}

// A clear space that is not a number, asked for on the design sheet, is
// refused before printing, by address and by Print, naming it; the focus then
// in its box. Once corrected, the report view shows the sheet.
async function checkClearSpaceRefused(page) {
  const refusal = (text) => `Clear space behind the barrier (in): "${text}" is not a number of inches, 0 or more. `
    + 'Nothing was printed.';
  const site = address({ lanes: '3', width: '12', offset: '2', speed: '60', config: 'multilane-divided',
    pavement: 'concrete', barrier: true });
  await openPage(page, `${site}&space=40%20in&sheet&view=report`);
  assert.deepEqual(await dialogTexts(page), [refusal('40 in')]);
  assert.equal(await page.isVisible('#Form2'), true);
  assert.equal(await page.evaluate(() => document.activeElement.id), 'space');
  await page.click('#cmdPrinter');
  assert.deepEqual(await dialogTexts(page), [refusal('40 in')]);
  assert.equal(await page.isVisible('#Report'), false);
  // The sheet chosen in the report view, the space not a number.
  await page.fill('#space', '');
  await page.click('#cmdPrinter');
  await page.uncheck('#sheet');
  await page.click('#reportBack');
  await page.fill('#space', 'abc');
  await page.click('#cmdPrinter');
  assert.equal(await page.locator('#pages .page').count(), 1);
  await page.check('#sheet');
  assert.deepEqual(await dialogTexts(page), [refusal('abc')]);
  assert.equal(await page.isVisible('#Form2'), true);
  await page.fill('#space', '40');
  await page.click('#cmdPrinter');
  assert.equal(await page.locator('#pages .page').count(), 2);
}

// Without JavaScript the page says that it needs it.
async function checkWithoutScript(page) {
  const cdp = await page.context().newCDPSession(page);
  try {
    await cdp.send('Emulation.setScriptExecutionDisabled', { value: true });
    await page.goto(pageUrl);
    assert.match(await page.innerText('body'), /needs JavaScript/);
  } finally {
    await cdp.send('Emulation.setScriptExecutionDisabled', { value: false });
    await cdp.detach();
  }
}

// The paper the report view starts on under each browser language: the one
// the desktop prints on in that language's country, the four that once
// differed (Panama, El Salvador, Belize, Nicaragua) among them.
async function checkDefaultPaper() {
  const papers = { 'es-PA': 'letter', 'es-SV': 'letter', 'en-BZ': 'letter', 'es-NI': 'letter', 'fr-CA': 'letter',
    'de-DE': 'a4', 'en-GB': 'a4', 'pt-BR': 'a4' };
  for (const [locale, paper] of Object.entries(papers)) {
    await withChromium(async (context) => {
      const page = await context.newPage();
      await openPage(page, pageUrl);
      assert.equal(await page.inputValue('#paper'), paper, locale);
    }, locale);
  }
}

// Under a German browser language the boxes are read as calc reads them
// under German settings: a decimal comma whole, "1.200" with its note, an
// empty box said; the same notes and result text.
async function checkGermanReading() {
  const sites = [{ width: '12,5', offset: '2' }, { width: '1.200', offset: '2' }, { width: '12', offset: '' }];
  await withChromium(async (context) => {
    const page = await context.newPage();
    // A German phone's decimal keypad types a comma, which the boxes read.
    await openPage(page, pageUrl);
    assert.deepEqual(await page.$$eval('#txtLane, #txtWidth, #txtL, #txtVd', (boxes) => boxes.map((b) => b.inputMode)),
      ['decimal', 'decimal', 'decimal', 'decimal']);
    for (const typed of sites) {
      const site = { lanes: '2', speed: '60', config: '2-lane-2-way', pavement: 'asphalt', barrier: true, ...typed };
      await openPage(page, address(site));
      const notes = await dialogTexts(page);
      const run = spawnSync(cli, ['calc', '--lanes=2', `--width=${site.width}`, `--offset=${site.offset}`,
        '--speed=60', '--config=2-lane-2-way', '--pavement=asphalt', '--barrier'],
      { env: { ...process.env, LC_ALL: 'de_DE.UTF-8' }, encoding: 'utf8' });
      const label = JSON.stringify(typed);
      assert.deepEqual(notes, run.stderr.split('\n').filter((l) => l.startsWith('note: ')).map((l) => l.slice(6)),
        label);
      assert.equal(await page.$eval('#txtdef', (e) => e.value),
        run.stdout.split('\n').find((l) => l.startsWith('Maximum deflection: ')).slice(20, -3), label);
      assert.ok(typed.width !== '12,5' || notes.length === 0, `${label}: the decimal comma read whole`);
      assert.ok(typed.offset !== '' || notes.length === 1, `${label}: the empty box said`);
    }
  }, 'de-DE');
}

async function main() {
  await checkDefaultPaper();
  await checkGermanReading();
  await withChromium(async (context) => {
    const page = await context.newPage();
    const errors = [];
    page.on('pageerror', (error) => errors.push(error.message));
    // Nothing may be fetched beyond the page itself (its workers are made
    // from its own script, as blob: addresses).
    const requests = [];
    page.on('request', (request) => requests.push(request.url()));
    const open = (url) => openPage(page, url);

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
      // The notes stay beside the result once their messages are closed, and
      // follow "in" in its description.
      const notesLine = native.result ? native.notes.map((n) => (n.endsWith('.') ? n : `${n}.`)).join(' ') : '';
      assert.equal(await page.$eval('#lblNotes', (e) => e.title), notesLine, JSON.stringify(site));
      assert.equal(await page.evaluate(() => document.getElementById('txtdef').getAttribute('aria-describedby')
        .split(' ').map((id) => document.getElementById(id).textContent).join(' ').trim()),
      `in ${notesLine}`.trim(), JSON.stringify(site));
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

    // A blank between two digits: read through, with a note, as the native calc says.
    const spaced = { lanes: '2', width: '12', offset: '2', speed: '6 0', config: '2-lane-2-way',
      pavement: 'asphalt', barrier: true };
    await open(address(spaced));
    assert.deepEqual(await dialogTexts(page), ['Design Speed (Vd): "6 0" was read as 60']);
    assert.deepEqual(nativeCalc(spaced).notes, ['Design Speed (Vd): "6 0" was read as 60']);
    assert.equal(await page.$eval('#txtdef', (e) => e.value), nativeCalc(spaced).result);

    // A computed result, announced; the address reproduces the site.
    const site = { lanes: '3', width: '12', offset: '2', speed: '60', config: 'multilane-divided',
      pavement: 'concrete', barrier: true };
    await open(address(site));
    assert.equal(await page.$eval('#txtdef', (e) => e.value), '27.97996');
    assert.equal(await page.evaluate(() => document.activeElement.id), 'txtdef');
    assert.equal(await page.getAttribute('#txtdef', 'aria-live'), 'polite');
    assert.equal(new URL(page.url()).searchParams.get('speed'), '60');
    await page.locator('#Form2').screenshot({ path: screenshot });

    // Both windows as laid out, in the designed tab order, panned as on the desktop.
    await checkLayout(page, 'Form2');
    await checkTabOrder(page, 'Form2');
    await page.click('#Back');
    await checkLayout(page, 'Form1');
    await checkTabOrder(page, 'Form1');
    await checkPanning(page);

    // The design aids below the result: the text calc writes after its own.
    const aided = { lanes: '2', width: '12', offset: '2', speed: '60', config: '2-lane-2-way', pavement: 'asphalt',
      barrier: true };
    await open(`${address(aided)}&space=40&explain`);
    const native = spawnSync(cli, ['calc', '--lanes=2', '--width=12', '--offset=2', '--speed=60', '--config=2-lane-2-way',
      '--pavement=asphalt', '--barrier', '--space-behind=40', '--explain'],
    { env: { ...process.env, LC_ALL: 'C.UTF-8' }, encoding: 'utf8' }).stdout;
    const aids = await page.textContent('#designAids');
    assert.equal(aids, native.slice(native.indexOf('\n', native.indexOf('Maximum deflection:')) + 1));
    assert.match(aids, /^Fits: 4\.109562 in to spare\n/);

    // The chart with them: the core's series, split where the method changes
    // rule (on the grid offsets at 30 and 80 mph, a dot at each grid offset
    // against L), the legend, the site's point and the clear space.
    const series = await page.evaluate(async () => {
      const core = await pcbCore();
      return JSON.parse(core.ccall('pcb_chart', 'string', ['string', 'string', 'string', 'string', 'number', 'number',
        'number', 'string', 'string'], ['2', '12', '2', '60', 1, 1, 1, '.', '40']));
    });
    assert.deepEqual(series.speedCurves.map((curve) => [curve.totalOffset, curve.runs.length]), [[20, 3], [14, 3],
      [26, 3]]);
    assert.ok(series.offsetCurve.runs.some((run) => run.length === 1));
    await checkChart(page, series);
    await checkChartIsTheCommandLines(page, ['--lanes=2', '--width=12', '--offset=2', '--speed=60',
      '--config=2-lane-2-way', '--pavement=asphalt', '--barrier', '--space-behind=40']);
    assert.deepEqual(await page.$$eval('#chart g.legend text', (texts) => texts.map((t) => t.textContent)), [
      'D = 20 ft (site)', 'D = 14 ft', 'D = 26 ft', 'extrapolated beyond the tables', 'Site: 35.89044 in at 60 mph',
      'Clear space 40 in; shaded: fits', 'Vd = 60 mph', 'Site: 35.89044 in at L = 2 ft',
      'Clear space 40 in; shaded: fits']);
    assert.equal(await page.locator('#chart circle.site').count(), 2);
    assert.equal(await page.locator('#chart line.space').count(), 2);
    await page.locator('main').screenshot({ path: screenshot.replace(/\.png$/, '-chart.png') });
    // A site beyond the tables on both counts (D = 63 ft, 120 mph): both
    // charts hatched whole, the site's point hollow.
    await open(`${address({ ...aided, offset: '45', speed: '120' })}&space=40`);
    const beyond = await page.evaluate(async () => {
      const core = await pcbCore();
      return JSON.parse(core.ccall('pcb_chart', 'string', ['string', 'string', 'string', 'string', 'number', 'number',
        'number', 'string', 'string'], ['2', '12', '45', '120', 1, 1, 1, '.', '40']));
    });
    assert.deepEqual([beyond.speedExtrapolated, beyond.offsetExtrapolated, beyond.siteExtrapolated],
      [[beyond.speedRange], [beyond.offsetRange], true]);
    await checkChart(page, beyond);
    await checkChartIsTheCommandLines(page, ['--lanes=2', '--width=12', '--offset=45', '--speed=120',
      '--config=2-lane-2-way', '--pavement=asphalt', '--barrier', '--space-behind=40']);
    await open(`${address(aided)}&space=40&explain`);
    // A chart only where the design aids are asked for, its clear space only
    // where one is given.
    await page.uncheck('#explain');
    assert.equal(await page.locator('#chart svg').count(), 1);
    await page.fill('#space', '');
    assert.equal(await page.locator('#chart svg').count(), 0);
    await page.check('#explain');
    assert.equal(await page.locator('#chart line.space').count(), 0);
    assert.equal(await page.locator('#chart g.legend text').count(), 7);
    // A decimal comma reads as calc and the batch read it.
    await page.fill('#space', '40,5');
    assert.ok((await page.textContent('#designAids')).startsWith('Fits: 4.609562 in to spare\n'));
    await page.fill('#space', 'abc');
    assert.ok((await page.textContent('#designAids'))
      .startsWith('Clear space behind the barrier: "abc" is not a number of inches, 0 or more\nCalculation steps:\n'));
    await page.fill('#space', '');
    await page.uncheck('#explain');
    assert.equal(await page.textContent('#designAids'), '');
    await page.click('#Back');
    await page.fill('#txtL', '3');
    await page.click('#Command2');
    await page.fill('#space', '40');
    assert.equal(await page.textContent('#designAids'), '', 'design aids beside a cleared result');
    await open(address(site));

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

    // The report view printed to PDF beside calc --report for each printed
    // site, paper and orientation, with the design sheet and without: the same
    // pages word for word and place for place, the same title, and a line
    // above the pages (not printed) where calc says a text was shortened.
    const scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'pcb-web-report-'));
    const today = new Date();
    const date = [today.getFullYear(), today.getMonth() + 1, today.getDate()]
      .map((n) => String(n).padStart(2, '0')).join('-');
    try {
      const printedPdf = path.join(scratch, 'page.pdf');
      const nativePdf = path.join(scratch, 'native.pdf');
      for (const printed of printedSites) {
        const params = new URLSearchParams({ project: printed.project, ...(printed.space ? { space: printed.space } : {}) });
        await open(`${address(printed.site)}&${params}&report&sheet`);
        await dialogTexts(page);
        assert.equal(await page.isVisible('#Report'), true, printed.name);
        assert.equal(await page.isChecked('#sheet'), true);
        assert.ok(new URL(page.url()).searchParams.has('sheet'));
        // Letter by default under a US locale.
        assert.equal(await page.inputValue('#paper'), 'letter');
        const args = ['calc', `--lanes=${printed.site.lanes}`, `--width=${printed.site.width}`,
          `--offset=${printed.site.offset}`, `--speed=${printed.site.speed}`, `--config=${printed.site.config}`,
          `--pavement=${printed.site.pavement}`, '--barrier', `--project=${printed.project}`, `--report=${nativePdf}`,
          ...(printed.space ? [`--space-behind=${printed.space}`] : [])];
        // A5, where the page is drawn smaller, as the core's paper list offers it.
        for (const paper of ['letter', 'a4', 'a5']) {
          for (const orientation of ['portrait', 'landscape']) {
            for (const sheet of [true, false]) {
              const label = `${printed.name}, ${paper} ${orientation}${sheet ? ', with the design sheet' : ''}`;
              await page.selectOption('#paper', paper);
              await page.selectOption('#orientation', orientation);
              await page.setChecked('#sheet', sheet);
              await page.pdf({ path: printedPdf, preferCSSPageSize: true, printBackground: true });
              const run = spawnSync(cli, [...args, `--paper=${paper}`,
                ...(orientation === 'landscape' ? ['--landscape'] : []), ...(sheet ? ['--design-sheet'] : [])],
              { env: { ...process.env, LC_ALL: 'C.UTF-8' }, encoding: 'utf8' });
              assert.equal(run.status, 0, `${label}: ${run.stderr}`);
              const charts = await page.$$eval('#pages .page', (pages) => pages.map((p) => {
                const chart = p.querySelector('svg');
                return chart && ['left', 'top', 'width', 'height'].map((edge) => parseFloat(chart.style[edge]));
              }));
              const pages = pdfWords(printedPdf);
              assert.equal(pages.length, sheet ? 2 : 1, label);
              const size = orientation === 'portrait' ? paperPoints[paper] : [...paperPoints[paper]].reverse();
              comparePrintouts(pages, pdfWords(nativePdf), size, charts, label);
              assert.equal(pdfTitle(printedPdf), pdfTitle(nativePdf), label);
              assert.equal(await page.title(), 'PCB Deflection Calculator', `${label}: the page's title after printing`);
              assert.equal(await page.textContent('#shortened'),
                run.stderr.includes('a text too long for the page was shortened') ? shortenedMessage : '', label);
              if (sheet) {
                // The design sheet names the page's program and today.
                assert.equal(printedByLine(pages[1].words).map((word) => word.text).join(' '),
                  `Printed by PCB Deflection Calculator (web) 1.0 on ${date}`, label);
                assert.ok(pages[1].words.some((word) => word.text === 'STEPS'), label);
              }
            }
          }
        }
        if (printed.name === 'shortened')
          await page.locator('#Report').screenshot({ path: screenshot.replace(/\.png$/, '-report.png') });
      }
      assert.equal(pdfTitle(printedPdf), 'PCB deflection report \u2013 I-95 NB MP 12.4-18.9 Stage 2B Temporary Barrier '
        + 'Layout Sheet TC-14 Rev 3 Contract 2024-117 Addendum 4 \u2013 median crossover work zone, Phase 3 of 5, night '
        + 'closures only, see the traffic control plan');
      assert.equal(await page.textContent('#shortened'), shortenedMessage);
    } finally {
      fs.rmSync(scratch, { recursive: true, force: true });
    }

    await checkAddressSpellings(page);
    await checkMessageBox(page);
    await checkHistory(page);
    await checkBrowserPrint(page);
    await checkScreens(page);
    await checkBrowserFontSize(page);
    await checkForcedColours(page);
    await checkTextSpacing(page);
    await checkLoadingAndKeys(page);
    await checkClearSpaceRefused(page);
    await checkWithoutScript(page);

    // Every control is named.
    const unnamed = await page.$$eval('input, button, output, select, [tabindex]', (controls) =>
      controls.filter((c) => !(c.labels && c.labels.length) && !c.textContent.trim() && !c.getAttribute('aria-label'))
        .map((c) => c.id));
    assert.deepEqual(unnamed, []);

    assert.deepEqual(errors, []);
    assert.deepEqual(requests.filter((url) => !url.startsWith(pageUrl) && !/^(data|blob):/.test(url)), []);
    console.log('web page: 200 random sites as the native calc; warning, stale result and notes as designed; both '
      + 'windows as laid out, tabbed and panned as on the desktop; the design aids as calc writes them; the report on '
      + 'the paper chosen, with its design sheet, word for word within 1 mm of calc --report; Letter or A4 by default '
      + 'as on the desktop; a German browser reading the boxes as calc under German settings; one column on phones and at 400 %, by touch, its messages on the screen; forced colours; '
      + 'text spacing; a click while loading; Enter; a clear space refused; a line without JavaScript');
  });
}

main().catch((error) => {
  console.error(error);
  process.exit(1);
});
