// The page around the core: the two windows drawn from the desktop's layout
// tables (Layout, exported by the core at build time), the address, the
// dialogs and the report view. What a calculation finds and says comes from
// the core (PcbCore); only carrying out its actions, panning and the focus are
// written here.
(function () {
  'use strict';
  // The core, compiling since the page's head (core.js), is made ready while
  // the windows are drawn.
  const coreLoaded = pcbCore();
  const Layout = /*LAYOUT*/null;
  const $ = (id) => document.getElementById(id);
  const numberBoxes = Layout.numberBoxes;
  const addressBoxes = { lanes: 'txtLane', width: 'txtWidth', offset: 'txtL', speed: 'txtVd', project: 'txtPro',
    space: 'space' };

  // Twips to pixels as the desktop rounds them: to nearest, halves away from 0.
  const pixels = (twips) => Math.sign(twips) * Math.round(Math.abs(twips) / Layout.twipsPerPixel);
  // Points as a share of the browser's font size, 12 pt where that is 16 px.
  const rem = (points) => `${points / 12}rem`;

  // A name both windows use (Picture1, Label1, ...) is told apart by its window.
  const names = (window) => Layout[window].map((row) => row.name);
  const shared = names('Form1').filter((name) => names('Form2').includes(name));
  const elementId = (window, name) => (shared.includes(name) ? `${window}-${name}` : name);

  // The element of each kind of row; the windows' own look is in the style.
  const makers = {
    Panel: () => withRole('group'),
    PictureBox: () => withRole('img'),
    FigureBox: (row) => {
      const box = withRole('img');
      box.title = row.description;
      box.append(document.querySelector(`#figures img[data-figure="${row.name}"]`));
      box.hidden = true;
      return box;
    },
    Label: (row) => Object.assign(document.createElement('label'), { textContent: row.caption }),
    TextBox: (row) => Object.assign(document.createElement('input'), { type: 'text', value: row.caption }),
    ResultBox: () => {
      const box = withRole('status', 'output');
      box.setAttribute('aria-live', 'polite');
      return box;
    },
    Button: (row) => Object.assign(document.createElement('button'), { type: 'button', textContent: row.caption }),
    Frame: (row) => frame(row, 'radiogroup'),
    Sketch: (row) => frame(row, 'img'),
    Option: (row, window) => {
      const option = document.createElement('label');
      const input = Object.assign(document.createElement('input'), { type: 'radio', name: row.container });
      input.value = Layout[window].filter((r) => r.container === row.container && r.kind === 'Option')
        .indexOf(row) + 1;
      option.append(input, Object.assign(document.createElement('span'), { textContent: row.caption }));
      return option;
    },
    Line: (row) => sketch(row, (x, y, w, h) => `<line x1="${x}" y1="${y}" x2="${x + w}" y2="${y + h}"/>`),
    Circle: (row) => sketch(row, (x, y, w, h) => {
      // The largest circle that fits, one pixel inside the right and bottom edges.
      const d = Math.min(w, h) - 1;
      return `<circle cx="${Math.floor((w - 1 - d) / 2) + d / 2 + 0.5}" cy="${Math.floor((h - 1 - d) / 2) + d / 2 + 0.5}" r="${d / 2}"/>`;
    }),
    Rectangle: (row) => sketch(row, (x, y, w, h) => `<rect x="0.5" y="0.5" width="${w - 1}" height="${h - 1}"/>`),
  };
  function withRole(role, tag = 'div') {
    const element = document.createElement(tag);
    element.setAttribute('role', role);
    return element;
  }
  function frame(row, role) {
    const box = withRole(role);
    box.innerHTML = '<div class="etched" aria-hidden="true"></div><span class="caption" aria-hidden="true"></span>';
    box.lastChild.textContent = row.caption;
    return box;
  }
  // A line or shape of the sketch drawn in a box of its own, as on the desktop.
  function sketch(row, draw) {
    const box = document.createElementNS('http://www.w3.org/2000/svg', 'svg');
    box.setAttribute('aria-hidden', 'true');
    if (row.kind !== 'Line') {
      box.innerHTML = draw(0, 0, pixels(row.width), pixels(row.height));
      return box;
    }
    // Its bounding box, a margin beyond the pen; the line through pixel centres.
    const margin = Math.floor(row.lineWidth / 2) + 1;
    const [x1, y1, x2, y2] = [row.left, row.top, row.left + row.width, row.top + row.height].map(pixels);
    const left = Math.min(x1, x2) - margin;
    const top = Math.min(y1, y2) - margin;
    Object.assign(row, { box: [left, top, Math.abs(x2 - x1) + 2 * margin, Math.abs(y2 - y1) + 2 * margin] });
    box.innerHTML = draw(x1 - left + 0.5, y1 - top + 0.5, x2 - x1, y2 - y1);
    box.firstChild.setAttribute('stroke-width', row.lineWidth);
    box.dataset.style = row.lineStyle;
    return box;
  }

  // Builds a window from its rows: each control placed in its container as
  // the desktop places it, in the row's font, named and described as there,
  // and in the designed tab order.
  function buildWindow(window) {
    const section = $(window);
    const elements = {};
    for (const row of Layout[window]) {
      if (row.kind === 'Window') {
        section.innerHTML = '<div class="titlebar" aria-hidden="true"></div><div class="client"></div>';
        section.firstChild.textContent = row.name;
        elements[row.name] = section.lastChild;
        Object.assign(section.lastChild.style, { width: `${pixels(row.width)}px`, height: `${pixels(row.height)}px` });
        continue;
      }
      const element = makers[row.kind] ? makers[row.kind](row, window) : document.createElement('div');
      element.classList.add(row.kind);
      element.classList.toggle('bordered', row.bordered);
      element.dataset.name = row.name;
      element.id = elementId(window, row.name);
      const [left, top, width, height] = row.box || [row.left, row.top, row.width, row.height].map(pixels);
      Object.assign(element.style, { left: `${left}px`, top: `${top}px`, width: `${width}px`, height: `${height}px` });
      // The designed size, which the one-column layout keeps where there is room.
      element.style.setProperty('--width', `${width / 16}rem`);
      element.style.setProperty('--height', `${height / 16}rem`);
      // In the browser's font size, the desktop's where that is the default 16 px.
      element.style.font = `${row.font.bold ? 'bold ' : ''}${rem(row.font.points)} FreeSans, sans-serif`;
      if (row.kind === 'Label' || row.kind === 'TextBox')
        element.style.textAlign = row.alignment.toLowerCase().replace('centre', 'center');
      elements[row.container].append(element);
      elements[row.name] = element;
    }
    for (const row of Layout[window]) {
      const element = elements[row.name];
      // The option's button takes the focus and the id; its label the place.
      const control = row.kind === 'Option' ? element.firstChild : element;
      if (row.kind === 'Option') {
        control.id = element.id;
        element.id = '';
      }
      if (row.takesFocus) control.tabIndex = row.tabIndex + 1;
      if (row.labelledBy) {
        elements[row.labelledBy].htmlFor = control.id;
        // Named by the caption without its trailing colon, as on the desktop.
        control.setAttribute('aria-label', elements[row.labelledBy].textContent.trim().replace(/:$/, '').trim());
      }
      if (row.describedBy)
        control.setAttribute('aria-describedby', row.describedBy.split(' ').map((n) => elementId(window, n)).join(' '));
      if (row.kind === 'Frame') control.setAttribute('aria-label', row.caption.trim());
      if (row.accessibleName) control.setAttribute('aria-label', row.accessibleName);
      if (row.description) control.setAttribute('aria-description', row.description);
    }
    return elements;
  }

  // A scroll bar as the desktop's: its range and step, for the arrows and the
  // track alike, the keys, and a thumb that reports each step of a drag and
  // its release. onValue(value, dragging) is told of every change.
  function scrollBar(bar, row, onValue) {
    const vertical = row.kind === 'VerticalScrollBar';
    const { maximum, step } = Layout.scrollBar;
    bar.setAttribute('role', 'scrollbar');
    bar.setAttribute('aria-orientation', vertical ? 'vertical' : 'horizontal');
    bar.setAttribute('aria-valuemin', '0');
    bar.setAttribute('aria-valuemax', String(Layout.scrollBar.maximum));
    bar.setAttribute('aria-controls', bar.parentElement.querySelector('.Panel').id);
    bar.innerHTML = '<div class="arrow less"></div><div class="thumb"></div><div class="arrow more"></div>';
    const thumb = bar.children[1];
    // Square arrows, a thumb as long as a page step is of the range and a step.
    const thickness = pixels(vertical ? row.width : row.height);
    const track = pixels(vertical ? row.height : row.width) - 2 * thickness;
    for (const arrow of bar.querySelectorAll('.arrow')) arrow.style[vertical ? 'height' : 'width'] = `${thickness}px`;
    const length = Math.max(8, Math.floor((step * track) / (maximum + step)));
    let value = 0;
    let dragging = null;
    const set = (next, drag) => {
      next = Math.max(0, Math.min(maximum, next));
      const moved = next !== value;
      value = next;
      bar.setAttribute('aria-valuenow', value);
      const at = thickness + Math.round(((track - length) * value) / maximum);
      Object.assign(thumb.style, vertical ? { top: `${at}px`, height: `${length}px` }
        : { left: `${at}px`, width: `${length}px` });
      if (moved || drag === false) onValue(value, drag === true);
    };
    set(0);
    const along = (event) => (vertical ? event.clientY - bar.getBoundingClientRect().top
      : event.clientX - bar.getBoundingClientRect().left);
    const thumbAt = () => (vertical ? thumb.offsetTop : thumb.offsetLeft);
    bar.addEventListener('pointerdown', (event) => {
      event.preventDefault();
      bar.focus();
      if (event.target === thumb) {
        dragging = along(event) - thumbAt();
        bar.setPointerCapture(event.pointerId);
      } else if (event.target.classList.contains('arrow')) {
        set(value + (event.target.classList.contains('more') ? step : -step));
      } else {
        set(value + (along(event) > thumbAt() ? step : -step));
      }
    });
    bar.addEventListener('pointermove', (event) => {
      if (dragging !== null)
        set(Math.round(((along(event) - dragging - thickness) * maximum) / (track - length)), true);
    });
    bar.addEventListener('pointerup', () => {
      if (dragging === null) return;
      dragging = null;
      set(value, false);
    });
    const keys = {
      ArrowLeft: -step, ArrowUp: -step, PageUp: -step, ArrowRight: step, ArrowDown: step, PageDown: step,
    };
    bar.addEventListener('keydown', (event) => {
      if (event.key in keys) set(value + keys[event.key]);
      else if (event.key === 'Home') set(0);
      else if (event.key === 'End') set(maximum);
      else return;
      event.preventDefault();
    });
  }

  // The panel's place is kept in single precision, as the desktop keeps it.
  const place = (panel, edge, twips) => { panel.style[edge] = `${pixels(Math.fround(twips))}px`; };
  const form1 = buildWindow('Form1');
  const form2 = buildWindow('Form2');
  // The input window: each bar moves the panel by value × travel / divisor,
  // the blank picture measured in the panel's own scale; the desktop's numbers.
  const { Form1: inputPanning, Form2: outputPanning } = Layout.panning;
  for (const [bar, edge, size, inner, scale] of [
    ['HScroll1', 'left', 'offsetWidth', 'clientWidth', inputPanning.scaleWidth],
    ['VScroll1', 'top', 'offsetHeight', 'clientHeight', inputPanning.scaleHeight]]) {
    const panel = form1.Picture1;
    scrollBar(form1[bar], Layout.Form1.find((row) => row.name === bar), (value) => {
      const picture2 = (form1.Picture2[size] * 15) / (panel[inner] * 15) * scale;
      place(panel, edge, -((value * (panel[size] * 15 - picture2)) / inputPanning.divisor));
    });
  }
  // The output window: a drag by value × travel / its divisor, any other
  // change by the value itself in twips.
  for (const [bar, edge, size] of [['HScroll2', 'left', 'offsetWidth'], ['VScroll2', 'top', 'offsetHeight']]) {
    const panel = form2.Picture1;
    scrollBar(form2[bar], Layout.Form2.find((row) => row.name === bar), (value, dragging) => {
      const travel = (panel[size] - form2.Picture2[size]) * 15;
      place(panel, edge, dragging ? -((value * travel) / outputPanning.dragDivisor) : -value);
    });
  }

  // The browser language's decimal separator, as the desktop uses the
  // locale's, and its region, which chooses the paper. The browser's number
  // formats take tens of milliseconds to start: they are read in a worker of
  // their own while the windows are drawn, or here where it has not answered
  // when they are first needed.
  const language = { separator: null, region: null };
  const readLanguage = `onmessage = (event) => {
    postMessage({ separator: new Intl.NumberFormat(event.data).formatToParts(1.5)
      .find((part) => part.type === 'decimal').value, region: new Intl.Locale(event.data).maximize().region || '' });
  };`;
  try {
    const worker = new Worker(URL.createObjectURL(new Blob([readLanguage], { type: 'text/javascript' })));
    worker.addEventListener('message', (event) => {
      language.separator ??= event.data.separator;
      language.region ??= event.data.region;
      worker.terminate();
    });
    worker.postMessage(navigator.language);
  } catch (e) {
    // Read here when needed.
  }
  const separator = () => {
    language.separator ??= new Intl.NumberFormat(navigator.language).formatToParts(1.5)
      .find((part) => part.type === 'decimal').value;
    return language.separator;
  };
  const region = () => {
    language.region ??= new Intl.Locale(navigator.language).maximize().region || '';
    return language.region;
  };

  const selected = (name) => {
    const checked = document.querySelector(`input[name="${name}"]:checked`);
    return checked ? Number(checked.value) : 0;
  };
  const select = (name, value) => {
    for (const option of document.querySelectorAll(`input[name="${name}"]`))
      option.checked = Number(option.value) === value;
  };

  // One view at a time; a window shown again has the focus where it was left.
  const views = ['Form1', 'Form2', 'Report', 'Corridor'];
  const leftFocus = {};
  const shownView = () => views.find((view) => !$(view).hidden);
  function showView(id) {
    for (const view of views) {
      if (!$(view).hidden && $(view).contains(document.activeElement)) leftFocus[view] = document.activeElement;
      $(view).hidden = view !== id;
    }
    $('DesignAids').hidden = id !== 'Form2';
    $('corridorOpen').hidden = id === 'Corridor' || id === 'Report';
    fitLayout();
    // A message open meanwhile moves over the window now shown.
    if ($('dialog').open) placeDialog();
    if (leftFocus[id]) leftFocus[id].focus();
  }

  // The windows as laid out where they fit the screen's width (with their
  // one-pixel borders) and every
  // caption of the window shown fits its control (the browser's font size and
  // a reader's text spacing may widen them); else in one column (page.css).
  const windowWidth = Math.max(...['Form1', 'Form2'].map((id) =>
    pixels(Layout[id].find((row) => row.kind === 'Window').width) + 2));
  function captionsFit(section) {
    const range = document.createRange();
    const walker = document.createTreeWalker(section.querySelector('.client'), NodeFilter.SHOW_TEXT);
    for (let text = walker.nextNode(); text; text = walker.nextNode()) {
      const control = text.parentElement.closest('[data-name]');
      // A text cut with an ellipsis by design, or none at all.
      if (!text.data.trim() || getComputedStyle(control).textOverflow === 'ellipsis') continue;
      range.selectNodeContents(text);
      const [inner, outer] = [range.getBoundingClientRect(), control.getBoundingClientRect()];
      if (inner.left < outer.left - 1 || inner.top < outer.top - 1 || inner.right > outer.right + 1
        || inner.bottom > outer.bottom + 1)
        return false;
    }
    return true;
  }
  function fitLayout() {
    const body = document.body;
    body.classList.remove('reflow');
    const shown = $(shownView());
    const fits = body.clientWidth >= windowWidth && (!shown.classList.contains('window') || captionsFit(shown));
    body.classList.toggle('reflow', !fits);
    // The sketch drawn smaller where the column is narrower than it (measured
    // only then: each measure lays the page out again).
    for (const sketch of document.querySelectorAll('.Sketch')) {
      const drawing = pixels(Layout.Form1.find((row) => row.name === sketch.dataset.name).width);
      const room = fits ? drawing : sketch.parentElement.clientWidth - 16;
      sketch.style.zoom = room >= drawing ? '' : String(room / drawing);
    }
    fitPages();
  }
  // The report view's and the corridor summary's pages drawn smaller where
  // the screen is narrower than they are; printed at their size (page.css).
  function fitPages() {
    for (const [view, id] of [['Report', 'pages'], ['Corridor', 'corridorPages']]) {
      const pages = $(id);
      pages.style.zoom = '';
      if ($(view).hidden) continue;
      // All on one paper: the first's width is every page's.
      const width = pages.firstElementChild ? pages.firstElementChild.offsetWidth : 0;
      if (width > pages.clientWidth) pages.style.zoom = String(pages.clientWidth / width);
    }
  }
  // Again whenever the screen, the zoom, the fonts or the page's styles change.
  window.addEventListener('resize', fitLayout);
  document.fonts.addEventListener('loadingdone', fitLayout);
  new MutationObserver(fitLayout).observe(document.head, { childList: true, subtree: true, characterData: true });
  fitLayout();

  // Messages one after another, each modal (the rest of the page inert while
  // one shows), centred over the part of the window that opened it that is on
  // the screen (the visual viewport, which a phone's pinch zoom moves); the
  // focus returned after the last. Enter, OK and Escape close each.
  const pending = [];
  let returnFocus = null;
  let afterDialog = null;
  function say(text) {
    pending.push(text);
    if (pending.length === 1) {
      returnFocus = document.activeElement;
      openDialog();
    }
  }
  function openDialog() {
    const dialog = $('dialog');
    $('dialogText').textContent = pending[0];
    if (!dialog.open) dialog.showModal();
    placeDialog();
    $('dialogOk').focus();
  }
  function placeDialog() {
    const dialog = $('dialog');
    const screen = window.visualViewport
      || { offsetLeft: 0, offsetTop: 0, width: window.innerWidth, height: window.innerHeight };
    // Never wider or taller than the screen, a margin left round it.
    dialog.style.maxWidth = `${Math.min(480, screen.width - 16)}px`;
    $('dialogText').style.maxHeight = `${Math.max(screen.height * 0.9 - $('dialogTitle').offsetHeight
      - $('dialogOk').parentElement.offsetHeight, 48)}px`;
    const area = $(shownView()).getBoundingClientRect();
    // Centred on the window's part within [start, end), or on the screen where
    // none of it is there, and kept on it.
    const centre = (low, high, size, start, end) => {
      let [from, to] = [Math.max(low, start), Math.min(high, end)];
      if (from >= to) [from, to] = [start, end];
      return Math.round(Math.min(Math.max((from + to - size) / 2, start), Math.max(end - size, start)));
    };
    dialog.style.left = `${centre(area.left, area.right, dialog.offsetWidth, screen.offsetLeft,
      screen.offsetLeft + screen.width)}px`;
    dialog.style.top = `${centre(area.top, area.bottom, dialog.offsetHeight, screen.offsetTop,
      screen.offsetTop + screen.height)}px`;
  }
  // Kept there as the screen is zoomed, panned or turned.
  for (const [target, type] of [[window.visualViewport, 'resize'], [window.visualViewport, 'scroll'],
    [window, 'resize']]) {
    if (target) target.addEventListener(type, () => { if ($('dialog').open) placeDialog(); });
  }
  // The message shown is done: the next, or the focus back.
  function dismiss() {
    pending.shift();
    if (pending.length > 0)
      return openDialog();
    if ($('dialog').open) $('dialog').close();
    const target = afterDialog || returnFocus;
    afterDialog = null;
    returnFocus = null;
    // Not into a view left meanwhile.
    if (target && !target.closest('[hidden]'))
      target.focus();
  }
  $('dialogOk').addEventListener('click', dismiss);
  // Escape as OK, at once. Where the browser will not let its own closing be
  // stopped (Escape again without another key between), the box closed with
  // messages still to show was closed that way.
  $('dialog').addEventListener('cancel', (event) => {
    if (!event.cancelable) return;
    event.preventDefault();
    dismiss();
  });
  $('dialog').addEventListener('close', () => {
    if (pending.length > 0) dismiss();
  });
  // Messages of a view left through the history are not shown on the next.
  function dropMessages() {
    pending.length = 0;
    afterDialog = null;
    returnFocus = null;
    if ($('dialog').open) $('dialog').close();
  }

  function showFigure(name) {
    for (const box of document.querySelectorAll('#Form2 .FigureBox'))
      box.hidden = box.id !== name;
  }

  // The calculation's notes, kept beside the result once their messages are
  // closed: one line that ends in "…" where it is longer, whole in its title
  // and in the result's description.
  function showNotes(text) {
    $('lblNotes').textContent = text;
    $('lblNotes').title = text;
  }

  // Calculate: the core's actions carried out, its messages said, and an
  // entry in the history unless the address asked for it; quietly (an entry
  // shown again) the result alone, where the entry says which view shows it.
  function calculate(quietly = false, recorded = true) {
    if (refusedTooLong(numberBoxes, !quietly))
      return;
    const outcome = JSON.parse(callCore('pcb_calculate', [...siteTypes, 'string'], [...site(), separator()]));
    let shown = false;
    for (const action of outcome.actions) {
      if (action.kind === 'figure') showFigure(action.figure);
      else if (action.kind === 'hide-figures') showFigure('');
      else if (action.kind === 'result') $('txtdef').value = action.text;
      else if ((action.kind === 'note' || action.kind === 'message') && !quietly) say(action.text);
      else if (action.kind === 'show') shown = true;
    }
    showNotes(outcome.resultText ? outcome.notesText : '');
    showDesignAids();
    if (quietly)
      return;
    if (shown) {
      showView('Form2');
      if (pending.length === 0) $('txtdef').focus();
      else afterDialog = $('txtdef');
    } else if (outcome.boxToCorrect !== null) {
      // After a warning or a failure the focus goes to the box to correct.
      afterDialog = $(numberBoxes[outcome.boxToCorrect]);
      if (pending.length === 0) afterDialog.focus();
    }
    if (recorded) record(true);
  }

  // The core, once loaded. A click that needs it before then is not lost: the
  // last of each kind is carried out once it has loaded, and the buttons say
  // meanwhile that it is loading.
  let core = null;
  const waiting = new Map();
  function whenReady(kind, work) {
    if (core) work();
    else waiting.set(kind, work);
  }
  const coreButtons = [$('Command1'), $('cmdPrinter')];
  $('loading').textContent = 'The calculator is loading; what you ask for now is done once it has loaded.';
  for (const button of coreButtons) button.setAttribute('aria-describedby', 'loading');

  // The core called with its texts written to the heap, never to the stack:
  // a typed text may be a megabyte.
  function callCore(name, types, args) {
    const texts = [];
    try {
      const values = args.map((arg, i) => {
        if (types[i] !== 'string') return arg;
        const size = core.lengthBytesUTF8(arg) + 1;
        texts.push(core._malloc(size));
        core.stringToUTF8(arg, texts[texts.length - 1], size);
        return texts[texts.length - 1];
      });
      return core.ccall(name, 'string', types.map((type) => (type === 'string' ? 'number' : type)), values);
    } finally {
      texts.forEach((text) => core._free(text));
    }
  }

  // No box's text longer than a batch file's field is read: where one is,
  // told (unless quietly), the focus goes back to it.
  const longestText = Layout.longestText;
  function refusedTooLong(ids, tell = true) {
    const id = ids.find((box) => core.lengthBytesUTF8($(box).value) > longestText);
    if (id === undefined)
      return false;
    if (tell) {
      const name = $(id).getAttribute('aria-label') || $(id).labels[0].textContent;
      say(`${name}: the text is ${core.lengthBytesUTF8($(id).value)} bytes long, more than the ${longestText} `
        + 'bytes (1 MiB) a box takes. It was not read.');
      afterDialog = $(id);
    }
    return true;
  }

  // The site as the core's functions take it: the four texts, then the
  // configuration, pavement and barrier type (0 for none).
  const siteTypes = ['string', 'string', 'string', 'string', 'number', 'number', 'number'];
  const site = () => [...numberBoxes.map((id) => $(id).value), selected('Frame1'), selected('Frame2'),
    selected('Frame3')];
  // The site's chart as the core draws it in a box of width x height units,
  // with the clear space's line where the space is a number of inches.
  function chartOf(width, height) {
    const holder = document.createElement('div');
    holder.innerHTML = callCore('pcb_chart_svg', [...siteTypes, 'string', 'string', 'number', 'number'],
      [...site(), separator(), $('space').value, width, height]);
    return holder.firstElementChild;
  }

  // Below a result, as calc writes them after it: the clear space's verdict
  // and scans, and the calculation's steps; and the site's chart with them.
  function showDesignAids() {
    const shown = $('txtdef').value !== '' && !refusedTooLong(['space']);
    $('designAids').textContent = shown ? callCore('pcb_design_aids', [...siteTypes, 'string', 'string', 'number'],
      [...site(), separator(), $('space').value, $('explain').checked ? 1 : 0]) : '';
    const asked = shown && ($('space').value !== '' || $('explain').checked);
    $('chart').replaceChildren(...(asked ? [chartOf(1600, 1000)] : []));
  }
  $('space').addEventListener('input', showDesignAids);
  $('explain').addEventListener('change', showDesignAids);

  // The papers as the command line's --paper names them.
  $('paper').replaceChildren(...Layout.papers.map((paper) => new Option(paper.caption, paper.name)));
  // The paper chosen, in millimetres as it lies.
  function paperSize() {
    const { width, height } = Layout.papers.find((paper) => paper.name === $('paper').value);
    return $('orientation').value === 'portrait' ? [width, height] : [height, width];
  }
  // The paper's printable area in millimetres, inside the 10 pt margins.
  function printableArea() {
    const margins = (2 * 10 * 25.4) / 72;
    return paperSize().map((length) => length - margins);
  }

  // The release the design sheet names as its program's.
  let version = '';
  // The printout's title, the document's while it prints, so that a PDF of
  // it is named as the desktop names its own.
  let printoutTitle = '';
  let pageTitle = document.title;
  // The browser's own Print prints the report wherever there is a result, in
  // any view, and otherwise the input window as it stands (page.css): never
  // a blank page. Where the core refuses the report, the input window is
  // printed, and why the report was not is said once printing is over.
  let printRefused = null;
  window.addEventListener('beforeprint', () => {
    pageTitle = document.title;
    if (shownView() === 'Corridor') {
      printCorridor();
      return;
    }
    let report = $('txtdef').value !== '' && !refusedTooLong(['txtPro', 'space'], false);
    if (report && $('Report').hidden) {
      printRefused = showPrintout();
      report = !printRefused;
    }
    document.body.dataset.printing = report ? 'report' : 'input';
    if (!report) {
      $('paperSize').textContent = '';
      return;
    }
    if (printoutTitle) document.title = printoutTitle;
  });
  window.addEventListener('afterprint', () => {
    delete document.body.dataset.printing;
    document.title = pageTitle;
    if (printRefused) say(printRefused);
    printRefused = null;
  });

  // How far below a run's top its baseline lies, in mm, for each size and
  // weight. A run's line box is as tall as the font's ascent and descent
  // (page.css), but the browser rounds both to whole pixels before it places
  // the baseline, which can move it by up to a pixel from one ascent below
  // the top; so it is measured once, on a run laid out out of sight.
  const baselineDrops = new Map();
  function baselineDrop(points, bold) {
    const key = `${points} ${bold}`;
    if (!baselineDrops.has(key)) {
      const probe = document.createElement('div');
      probe.className = 'page';
      probe.style.cssText = 'position: absolute; left: 0; top: 0; visibility: hidden';
      probe.innerHTML = '<div class="run">x<span class="baseline"></span></div>';
      const run = probe.firstChild;
      run.classList.toggle('bold', bold);
      run.style.fontSize = `${points}pt`;
      document.body.append(probe);
      const drop = run.lastChild.getBoundingClientRect().bottom - run.getBoundingClientRect().top;
      probe.remove();
      baselineDrops.set(key, (drop * 25.4) / 96);
    }
    return baselineDrops.get(key);
  }

  const placeIn = (element, box) => Object.assign(element.style, { left: `${box.x}mm`, top: `${box.y}mm`,
    width: `${box.width}mm`, height: `${box.height}mm` });

  // One page of the description, every text run, the figure and the chart
  // (drawChart(width, height) in hundredths of a millimetre) where it places
  // them, in millimetres from the printable area's corner; no text is
  // measured, broken or written here.
  function drawPage(description, [width, height], drawChart = chartOf) {
    const page = document.createElement('div');
    page.className = 'page';
    Object.assign(page.style, { width: `${width}mm`, height: `${height}mm` });
    const area = document.createElement('div');
    area.className = 'area';
    page.append(area);
    for (const run of description.texts) {
      const text = document.createElement('div');
      text.className = run.bold ? 'run bold' : 'run';
      text.textContent = run.text;
      Object.assign(text.style, { left: `${run.x}mm`, top: `${run.baseline - baselineDrop(run.points, run.bold)}mm`,
        fontSize: `${run.points}pt` });
      area.append(text);
    }
    if (description.figure) {
      // The output window's figure box, named as the figure, holds its picture.
      const figure = $(description.figure.name).querySelector('img').cloneNode();
      figure.className = 'figure';
      placeIn(figure, description.figure.box);
      area.append(figure);
    }
    if (description.chart) {
      // Drawn in hundredths of a millimetre.
      const chart = drawChart(description.chart.width * 100, description.chart.height * 100);
      placeIn(chart, description.chart);
      area.append(chart);
    }
    return page;
  }

  // The report view: the pages Print gives for the form as it stands, with
  // the design sheet where chosen, and a line above them (not printed) where a
  // text had to be shortened to fit. Where the core refuses to print them (a
  // clear space that is not a number), nothing is drawn and its reason is
  // returned.
  function showPrintout() {
    const today = new Date();
    const date = [today.getFullYear(), today.getMonth() + 1, today.getDate()]
      .map((n) => String(n).padStart(2, '0')).join('-');
    const [width, height] = printableArea();
    const orientation = $('orientation').value;
    const [paperWidth, paperHeight] = paperSize();
    $('paperSize').textContent = `@page { size: ${paperWidth}mm ${paperHeight}mm; margin: 0; }`;
    const printout = JSON.parse(callCore('pcb_printout',
      [...siteTypes, 'string', 'string', 'string', 'number', 'number', 'number', 'number', 'string', 'string'],
      [...site(), separator(), $('txtPro').value, $('space').value, $('sheet').checked ? 1 : 0, width, height,
        orientation === 'landscape' ? 1 : 0, `${Layout.program} (web) ${version}`, date]));
    if (printout && printout.refused)
      return printout.refused;
    const pages = printout ? printout.pages : [];
    printoutTitle = printout ? printout.title : '';
    $('pages').replaceChildren(...pages.map((description) => drawPage(description, [paperWidth, paperHeight])));
    fitPages();
    $('shortened').textContent = pages.some((description) => description.shortened.length > 0)
      ? Layout.messages.shortened : '';
    return null;
  }
  // A refused printout is said over the output window, the focus then in the
  // clear space's box to correct it.
  function refusePrinting(reason) {
    if (shownView() === 'Report') {
      showView('Form2');
      record();
    }
    say(reason);
    afterDialog = $('space');
  }
  for (const id of ['paper', 'orientation', 'sheet']) {
    $(id).addEventListener('change', () => {
      const refused = showPrintout();
      if (refused) refusePrinting(refused);
    });
  }

  // The report view, its first control focused; false where a text it would
  // print is too long to read.
  function showReport() {
    if (refusedTooLong(['txtPro', 'space']))
      return false;
    const refused = showPrintout();
    if (refused) {
      refusePrinting(refused);
      return false;
    }
    showView('Report');
    if (pending.length > 0) afterDialog = $('reportBack');
    else $('reportBack').focus();
    return true;
  }

  // A result never stands beside inputs that did not produce it.
  const clearResult = () => {
    $('txtdef').value = '';
    showNotes('');
    showDesignAids();
  };
  for (const id of numberBoxes)
    $(id).addEventListener('input', clearResult);
  for (const option of document.querySelectorAll('input[type="radio"]'))
    option.addEventListener('change', clearResult);

  // The form as the address and the history keep it: every box's text, the
  // options and the choices beside the output window and the report view.
  const formState = () => ({
    texts: Object.fromEntries(Object.values(addressBoxes).map((id) => [id, $(id).value])),
    config: selected('Frame1'),
    pavement: selected('Frame2'),
    barrier: selected('Frame3'),
    explain: $('explain').checked,
    sheet: $('sheet').checked,
    paper: $('paper').value,
    orientation: $('orientation').value,
  });
  function restoreForm(form) {
    for (const [id, text] of Object.entries(form.texts)) $(id).value = text;
    select('Frame1', form.config);
    select('Frame2', form.pavement);
    select('Frame3', form.barrier);
    for (const id of ['explain', 'sheet']) $(id).checked = form[id];
    for (const id of ['paper', 'orientation']) $(id).value = form[id];
  }

  // The address that reproduces an entry: the form, calculate where it has a
  // result, and its view.
  const viewNames = { Form1: 'input', Form2: 'output', Report: 'report', Corridor: 'corridor' };
  function addressOf(entry) {
    const params = new URLSearchParams();
    for (const [name, id] of Object.entries(addressBoxes)) {
      if (numberBoxes.includes(id) || entry.form.texts[id]) params.set(name, entry.form.texts[id]);
    }
    // The options' names as the command line's, in the core's order from 1.
    if (entry.form.config) params.set('config', Layout.optionNames.config[entry.form.config - 1]);
    if (entry.form.pavement) params.set('pavement', Layout.optionNames.pavement[entry.form.pavement - 1]);
    if (entry.form.barrier) params.set('barrier', Layout.optionNames.barrier);
    if (entry.form.explain) params.set('explain', '');
    if (entry.form.sheet) params.set('sheet', '');
    if (entry.calculated) params.set('calculate', '');
    params.set('view', viewNames[entry.view]);
    return `?${params}`;
  }

  // Each step a user may go back to is an entry of the history: Calculate,
  // Forward, Back and the report view; the page's first, where it replaces
  // the entry it was opened as (an empty address left as it is). Where the
  // history cannot be written (some browsers from a folder), nothing changes.
  function record(calculated = $('txtdef').value !== '', replace = false) {
    const entry = { form: formState(), view: shownView(), calculated };
    try {
      if (replace) history.replaceState(entry, '', location.search ? addressOf(entry) : location.href);
      else history.pushState(entry, '', addressOf(entry));
    } catch (e) {
      // The page works on without the entry.
    }
  }
  // An entry shown again: its form, its result calculated again without its
  // messages, and its view.
  window.addEventListener('popstate', (event) => {
    if (!event.state || !core) return;
    dropMessages();
    restoreForm(event.state.form);
    clearResult();
    if (event.state.calculated) calculate(true);
    showEntryView(event.state.view);
  });
  function showEntryView(view) {
    // A corridor's summary is kept only while the page is.
    if (view === 'Corridor') showView(corridor.file ? 'Corridor' : 'Form1');
    else if (view !== 'Report' || $('txtdef').value === '' || !showReport()) showView(view === 'Report' ? 'Form2' : view);
  }

  $('Command1').addEventListener('click', () => whenReady('calculate', () => calculate()));
  // Enter in any of the input window's boxes calculates, as the button does;
  // a phone's keyboard says so on its Enter key.
  for (const box of $('Form1').querySelectorAll('input[type="text"]')) {
    box.enterKeyHint = 'go';
    box.addEventListener('keydown', (event) => {
      if (event.key !== 'Enter' || event.isComposing) return;
      event.preventDefault();
      $('Command1').click();
    });
  }
  // The number boxes ask a phone for its decimal keypad: its decimal mark is
  // the browser language's, which the boxes read whole, a comma as a point.
  for (const id of numberBoxes)
    $(id).inputMode = 'decimal';
  $('Command2').addEventListener('click', () => {
    showView('Form2');
    if ($('txtdef').value !== '') $('txtdef').focus();
    record();
  });
  $('Command3').addEventListener('click', () => say(Layout.explanations));
  $('Back').addEventListener('click', () => {
    showView('Form1');
    record();
  });
  $('cmdPrinter').addEventListener('click', () => whenReady('print', () => {
    if ($('txtdef').value === '')
      return say(Layout.messages.noResultToPrint);
    if (showReport()) record();
  }));
  // A page cannot end itself: Exit starts it afresh, as the program starts.
  $('Exit').addEventListener('click', () => { location.search = ''; });
  $('reportBack').addEventListener('click', () => {
    showView('Form2');
    record();
  });
  $('reportPrint').addEventListener('click', () => window.print());

  // A corridor study: a CSV file of sites, opened by the chooser or dropped
  // on the page, computed by the core in a worker of its own (the page stays
  // free, a bar shows how far it has come), never sent anywhere. Its view
  // offers the results as batch writes them, shows the notes batch would
  // write, the chart along the stations, a link to each site's result in the
  // windows and the summary's pages as the command line prints them.
  const corridor = { file: null, run: 0, layout: 0, worker: null, jobs: new Map(), nextJob: 0, sent: null,
    printout: null };
  // A job for the worker, answered by the promise.
  function corridorJob(job, transfer = []) {
    if (!corridor.worker) {
      const source = new Blob([$('coreScript').textContent, '\n', $('corridorWorker').textContent],
        { type: 'text/javascript' });
      corridor.worker = new Worker(URL.createObjectURL(source));
      corridor.worker.addEventListener('message', (event) => {
        if (event.data.progress) {
          showCorridorProgress(event.data.progress);
          return;
        }
        corridor.jobs.get(event.data.id)(event.data.answer);
        corridor.jobs.delete(event.data.id);
      });
      corridor.sent = pcbCoreModule.then((module) => corridor.worker.postMessage({ module }));
    }
    const id = corridor.nextJob++;
    return new Promise((resolve) => {
      corridor.jobs.set(id, resolve);
      corridor.sent.then(() => corridor.worker.postMessage({ id, job }, transfer));
    });
  }
  // The bar: the file's bytes computed, then its rows read back.
  function showCorridorProgress({ summarizing, bytesRead, rowsRead }) {
    const { size, rows } = corridor.file;
    $('corridorProgress').value = summarizing ? 1 + Math.min(rowsRead / Math.max(rows, 1), 1)
      : Math.min(bytesRead / Math.max(size, 1), 1);
  }
  async function openCorridor(file) {
    if (!file) return;
    const bytes = new Uint8Array(await file.arrayBuffer());
    // The rows, for the bar while the results are read back.
    let rows = 0;
    for (const byte of bytes) if (byte === 10) ++rows;
    corridor.file = { name: file.name, bytes, size: bytes.length, rows };
    $('corridorName').textContent = file.name;
    showView('Corridor');
    record();
    $('corridorBack').focus();
    runCorridor();
  }
  async function runCorridor() {
    const run = ++corridor.run;
    ++corridor.layout;
    corridor.printout = null;
    $('corridorPrint').disabled = true;
    $('corridorResults').hidden = true;
    for (const id of ['corridorNotes', 'corridorChart', 'corridorSites', 'corridorPages']) $(id).replaceChildren();
    Object.assign($('corridorProgress'), { max: 2, value: 0 });
    $('corridorStatus').textContent = `Computing ${corridor.file.name}…`;
    // A copy, handed over: the file is kept here for the next run.
    const bytes = corridor.file.bytes.slice().buffer;
    const { computed, results } = await corridorJob({ kind: 'compute', bytes, decimal: $('corridorDecimal').value,
      separator: separator() }, [bytes]);
    if (run !== corridor.run) return;
    if (computed.refused) {
      $('corridorProgress').value = 0;
      $('corridorStatus').textContent = '';
      say(computed.refused);
      return;
    }
    const link = $('corridorResults');
    if (link.href) URL.revokeObjectURL(link.href);
    link.href = URL.createObjectURL(new Blob([results], { type: 'text/csv' }));
    link.download = `${corridor.file.name.replace(/\.[^.]*$/, '')}-results.csv`;
    link.hidden = false;
    $('corridorNotes').replaceChildren(...computed.notes.map((note) => Object.assign(document.createElement('li'),
      { textContent: note })));
    $('corridorStatus').textContent = `${corridor.file.name}: computed; reading the summary…`;
    const summary = await corridorJob({ kind: 'summarize', metres: $('corridorUnit').value === 'm',
      project: $('corridorProject').value, fileName: corridor.file.name });
    if (run !== corridor.run) return;
    $('corridorProgress').value = 2;
    if (summary.refused) {
      $('corridorStatus').textContent = '';
      say(summary.refused);
      return;
    }
    $('corridorStatus').textContent = `${corridor.file.name}: done, ${summary.sites.length} sites.`;
    // Each site's link, a few hundred at a time, so that a long corridor's
    // do not hold the page up.
    for (let first = 0; first < summary.sites.length; first += 500) {
      if (first > 0) await new Promise((resolve) => setTimeout(resolve));
      if (run !== corridor.run) return;
      $('corridorSites').append(...summary.sites.slice(first, first + 500).map((site) => {
        const item = document.createElement('li');
        item.append(Object.assign(document.createElement('a'), { href: `?${siteAddress(site)}`,
          textContent: [site.station, site.site].filter((text) => text !== '').join(' ') }));
        return item;
      }));
    }
    // The chart, whose drawing takes longer than the results' reading.
    const chart = await corridorJob({ kind: 'chart' });
    if (run !== corridor.run) return;
    const holder = document.createElement('div');
    holder.innerHTML = chart;
    $('corridorChart').replaceChildren(...holder.children);
    await layOutCorridor();
  }
  // A site's address: the form as its row fills it, calculated, in the output window.
  function siteAddress(site) {
    const params = new URLSearchParams({ lanes: site.lanes, width: site.width, offset: site.offset,
      speed: site.speed });
    if (site.configuration) params.set('config', site.configuration);
    if (site.pavement) params.set('pavement', site.pavement);
    if (site.barrier) params.set('barrier', 'yes');
    if (site.space) params.set('space', site.space);
    params.set('calculate', '');
    params.set('view', 'output');
    return params;
  }
  function corridorPaperSize() {
    const { width, height } = Layout.papers.find((paper) => paper.name === $('corridorPaper').value);
    return $('corridorOrientation').value === 'portrait' ? [width, height] : [height, width];
  }
  // The summary's pages on the paper chosen, laid out by the core and drawn
  // a few at a time, so that a long corridor's do not hold the page up.
  async function layOutCorridor() {
    // Only the last asked for goes on.
    const layout = ++corridor.layout;
    const paper = corridorPaperSize();
    const margins = (2 * 10 * 25.4) / 72;
    const area = { kind: 'printout', width: paper[0] - margins, height: paper[1] - margins,
      landscape: $('corridorOrientation').value === 'landscape' };
    $('corridorPages').replaceChildren();
    let chart = null;
    let title = '';
    for (let first = 0, count = 1; first < count; first += 8) {
      const answer = await corridorJob({ ...area, first, count: 8 });
      if (layout !== corridor.layout || !answer) return;
      // The first page's chart, laid out by the core for its box.
      if (first === 0) [chart, count, title] = [answer.chart, answer.pages, answer.printout.title];
      else count = answer.pages;
      $('corridorPages').append(...answer.printout.pages.map((page) => drawPage(page, paper, () => {
        const holder = document.createElement('div');
        holder.innerHTML = chart;
        return holder.firstElementChild;
      })));
    }
    corridor.printout = { title, paper };
    fitPages();
    $('corridorPrint').disabled = false;
  }
  // Printed: the summary's pages on their paper, titled as the command
  // line's PDF; the report's paper back once printing is over.
  function printCorridor() {
    if (!corridor.printout) return;
    const [width, height] = corridor.printout.paper;
    corridor.reportPaper ??= $('paperSize').textContent;
    $('paperSize').textContent = `@page { size: ${width}mm ${height}mm; margin: 0; }`;
    document.body.dataset.printing = 'corridor';
    document.title = corridor.printout.title;
  }
  window.addEventListener('afterprint', () => {
    if (corridor.reportPaper === undefined) return;
    $('paperSize').textContent = corridor.reportPaper;
    delete corridor.reportPaper;
  });
  $('corridorPaper').replaceChildren(...Layout.papers.map((paper) => new Option(paper.caption, paper.name)));
  $('corridorFile').addEventListener('change', () => whenReady('corridor', () => {
    openCorridor($('corridorFile').files[0]);
    $('corridorFile').value = '';
  }));
  // A file dropped anywhere on the page.
  document.addEventListener('dragover', (event) => {
    if (event.dataTransfer.types.includes('Files')) event.preventDefault();
  });
  document.addEventListener('drop', (event) => {
    if (!event.dataTransfer.files.length) return;
    event.preventDefault();
    const file = event.dataTransfer.files[0];
    whenReady('corridor', () => openCorridor(file));
  });
  for (const id of ['corridorDecimal', 'corridorUnit', 'corridorProject'])
    $(id).addEventListener('change', () => { if (corridor.file) runCorridor(); });
  for (const id of ['corridorPaper', 'corridorOrientation']) {
    $(id).addEventListener('change', () => {
      if (!corridor.printout) return;
      $('corridorPrint').disabled = true;
      layOutCorridor();
    });
  }
  $('corridorPrint').addEventListener('click', () => window.print());
  // A site's link shows its result here, as a step of the history; opened
  // elsewhere (a new tab), its address does.
  $('corridorSites').addEventListener('click', (event) => {
    const anchor = event.target.closest('a');
    if (!anchor || event.button !== 0 || event.ctrlKey || event.metaKey || event.shiftKey) return;
    event.preventDefault();
    dropMessages();
    fillFromAddress(new URLSearchParams(anchor.search), false);
  });
  $('corridorBack').addEventListener('click', () => {
    showView('Form1');
    record();
  });

  // The option an address parameter selects, read as batch files read it; a
  // value that selects none is said.
  function addressSelection(params, name) {
    if (!params.has(name)) return 0;
    const read = JSON.parse(callCore('pcb_address_selection', ['string', 'string'], [name, params.get(name)]));
    if (read.message) say(read.message);
    return read.value;
  }

  // The address fills the form as if typed; calculate and the view act after,
  // and the address is written again with what was read: the page's own, in
  // place of its entry, or a corridor site's link, as a new entry.
  function fillFromAddress(params = new URLSearchParams(location.search), replace = true) {
    for (const [name, id] of Object.entries(addressBoxes))
      if (params.has(name)) $(id).value = params.get(name);
    select('Frame1', addressSelection(params, 'config'));
    select('Frame2', addressSelection(params, 'pavement'));
    select('Frame3', addressSelection(params, 'barrier'));
    $('explain').checked = params.has('explain');
    $('sheet').checked = params.has('sheet');
    if (params.has('calculate')) calculate(false, false);
    const view = Object.keys(viewNames).find((id) => viewNames[id] === params.get('view'))
      || (params.has('report') ? 'Report' : null);
    if (view) showEntryView(view);
    record(params.has('calculate'), replace);
  }

  // The report's font is loaded before anything is drawn in it.
  Promise.all([coreLoaded, document.fonts.load('12pt "DejaVu Sans"'),
    document.fonts.load('bold 12pt "DejaVu Sans"')]).then(([module]) => {
    core = module;
    $('loading').textContent = '';
    for (const button of coreButtons) button.removeAttribute('aria-describedby');
    version = callCore('pcb_version', [], []);
    // The paper the desktop would choose for the browser language's region.
    $('paper').value = callCore('pcb_paper_for_region', ['string'], [region()]);
    $('corridorPaper').value = $('paper').value;
    fillFromAddress();
    // What was asked for while the core loaded, after what the address asks.
    for (const work of waiting.values()) work();
    waiting.clear();
    document.body.dataset.ready = 'yes';
    performance.mark('usable');
  });
})();
