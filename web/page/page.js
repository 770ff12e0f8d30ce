// The page around the core: the form, the address, the dialogs and the two
// views. What a calculation finds and says comes from the core (PcbCore); only
// carrying out its actions is written here.
(function () {
  'use strict';
  const $ = (id) => document.getElementById(id);
  const numberBoxes = ['txtLane', 'txtWidth', 'txtL', 'txtVd'];
  // The command line's names of the options, in the core's order (0 is none).
  const configNames = ['', '2-lane-2-way', '3-lane-undivided', '4-lane-undivided', '5-lane-undivided',
    'multilane-divided'];
  const pavementNames = ['', 'asphalt', 'concrete'];
  const addressBoxes = { lanes: 'txtLane', width: 'txtWidth', offset: 'txtL', speed: 'txtVd', project: 'txtPro' };

  // The browser language's decimal separator, as the desktop uses the locale's.
  const separator = new Intl.NumberFormat(navigator.language).formatToParts(1.5)
    .find((part) => part.type === 'decimal').value;

  const selected = (name) => {
    const checked = document.querySelector(`input[name="${name}"]:checked`);
    return checked ? Number(checked.value) : 0;
  };
  const select = (name, value) => {
    for (const option of document.querySelectorAll(`input[name="${name}"]`))
      option.checked = Number(option.value) === value;
  };

  function showView(id) {
    for (const view of ['Form1', 'Form2', 'Report'])
      $(view).hidden = view !== id;
  }

  // Messages one after another, each modal, the focus returned after the last.
  const pending = [];
  let returnFocus = null;
  function say(text) {
    pending.push(text);
    if (pending.length === 1) {
      returnFocus = document.activeElement;
      openDialog();
    }
  }
  function openDialog() {
    $('dialogText').textContent = pending[0];
    $('dialog').hidden = false;
    $('dialogOk').focus();
  }
  $('dialogOk').addEventListener('click', () => {
    pending.shift();
    if (pending.length > 0)
      return openDialog();
    $('dialog').hidden = true;
    const target = afterDialog || returnFocus;
    afterDialog = null;
    if (target)
      target.focus();
  });
  let afterDialog = null;

  function showFigure(name) {
    for (const img of $('figures').querySelectorAll('img'))
      img.hidden = img.id !== name;
  }

  let lastSite = null;
  function calculate() {
    const inputs = numberBoxes.map((id) => $(id).value);
    const config = selected('config');
    const pavement = selected('pavement');
    const barrier = selected('barrier');
    const outcome = JSON.parse(core.ccall('pcb_calculate', 'string',
      ['string', 'string', 'string', 'string', 'number', 'number', 'number', 'string'],
      [...inputs, config, pavement, barrier, separator]));
    let shown = false;
    for (const action of outcome.actions) {
      if (action.kind === 'figure') showFigure(action.figure);
      else if (action.kind === 'hide-figures') showFigure('');
      else if (action.kind === 'result') $('txtdef').value = action.text;
      else if (action.kind === 'note' || action.kind === 'message') say(action.text);
      else if (action.kind === 'show') shown = true;
    }
    lastSite = outcome;
    rememberInAddress(inputs, config, pavement, barrier);
    if (shown) {
      showView('Form2');
      if (pending.length === 0) $('txtdef').focus();
      else afterDialog = $('txtdef');
    } else if (outcome.boxToCorrect !== null) {
      // After a warning or a failure the focus goes to the box to correct.
      afterDialog = $(numberBoxes[outcome.boxToCorrect]);
      if (pending.length === 0) afterDialog.focus();
    }
  }

  function rememberInAddress(inputs, config, pavement, barrier) {
    const params = new URLSearchParams();
    ['lanes', 'width', 'offset', 'speed'].forEach((name, i) => params.set(name, inputs[i]));
    if (config) params.set('config', configNames[config]);
    if (pavement) params.set('pavement', pavementNames[pavement]);
    if (barrier) params.set('barrier', 'yes');
    if ($('txtPro').value) params.set('project', $('txtPro').value);
    params.set('calculate', '');
    try {
      history.replaceState(null, '', '?' + params.toString());
    } catch (e) {
      // Some browsers refuse a new address for a page opened from a folder.
    }
  }

  // The report's page as the desktop prints it: lines in millimetres from the
  // printable area's corner (10 pt margins), 12 pt DejaVu Sans, the figure at
  // its natural size. Letter where the browser's locale uses it, else A4.
  const letterRegions = ['US', 'CA', 'MX', 'PH', 'CL', 'CO', 'VE', 'GT', 'CR', 'PR'];
  const paper = letterRegions.includes(new Intl.Locale(navigator.language).maximize().region) ? 'letter' : 'a4';
  const configLines = ['', '2 Lane 2 Way', '3 Lane Undivided', '4 Lane Undivided', '5 Lane Undivided',
    'MultiLane Divided'];
  const figureLeft = (config) => (config === 1 ? 15 : config === 5 ? 10 : 55);

  function showReport() {
    const sheet = $('reportPage');
    sheet.replaceChildren();
    sheet.className = paper;
    $('paperSize').textContent = `@page { size: ${paper === 'a4' ? 'A4' : 'letter'} portrait; margin: 0; }`;
    const line = (x, y, text, bold, centred) => {
      const element = document.createElement('div');
      element.className = 'line' + (bold ? ' bold' : '') + (centred ? ' centred' : '');
      element.style.top = `${y}mm`;
      if (!centred) element.style.left = `${x}mm`;
      element.textContent = text;
      sheet.append(element);
    };
    const readAs = (box) => (lastSite.readAs[box] ? ` (read as ${lastSite.readAs[box]})` : '');
    const config = selected('config');
    line(20, 5, 'Project Number :  ' + $('txtPro').value, true);
    line(0, 20, 'INPUT PARAMETERS', true, true);
    line(20, 30, 'Number of Lanes = ' + $('txtLane').value + readAs(0));
    line(20, 40, 'Lane Width (w)= ' + $('txtWidth').value + ' ft' + readAs(1));
    line(20, 50, 'Barrier Offset (L2) = ' + $('txtL').value + ' ft' + readAs(2));
    line(20, 60, 'Design Speed = ' + $('txtVd').value + ' Mph' + readAs(3));
    if (config) {
      line(20, 70, 'Highway Config. = ' + configLines[config]);
      if (lastSite.figure) {
        const figure = $(lastSite.figure).cloneNode();
        figure.removeAttribute('id');
        figure.hidden = false;
        figure.className = 'figure';
        figure.style.left = `${figureLeft(config)}mm`;
        sheet.append(figure);
      }
    }
    const pavement = selected('pavement');
    if (pavement) line(20, 80, 'Pavement Type = ' + (pavement === 1 ? 'Asphalt' : 'Concrete'));
    if (selected('barrier')) line(20, 90, 'PCB Type = KELDA F-Type ');
    line(0, 110, 'OUTPUT PARAMETERS', true, true);
    line(20, 120, 'The maximum PCB deflection = ' + $('txtdef').value + ' in', true);
    showView('Report');
  }

  // A result never stands beside inputs that did not produce it.
  for (const id of numberBoxes)
    $(id).addEventListener('input', () => { $('txtdef').value = ''; });
  for (const option of document.querySelectorAll('input[type="radio"]'))
    option.addEventListener('change', () => { $('txtdef').value = ''; });

  $('Command1').addEventListener('click', calculate);
  $('Command2').addEventListener('click', () => { showView('Form2'); $('txtdef').focus(); });
  $('Command3').addEventListener('click', () => say($('explanations').textContent));
  $('Back').addEventListener('click', () => { showView('Form1'); $('txtLane').focus(); });
  $('cmdPrinter').addEventListener('click', () => {
    if ($('txtdef').value === '')
      return say('No result to print: press Calculate Maximum Deflection first.');
    showReport();
  });
  $('reportBack').addEventListener('click', () => showView('Form2'));
  $('reportPrint').addEventListener('click', () => window.print());

  // The address fills the form as if typed; calculate and report act after.
  function fillFromAddress() {
    const params = new URLSearchParams(location.search);
    for (const [name, id] of Object.entries(addressBoxes))
      if (params.has(name)) $(id).value = params.get(name);
    select('config', configNames.indexOf(params.get('config') || '-'));
    select('pavement', pavementNames.indexOf(params.get('pavement') || '-'));
    select('barrier', params.get('barrier') === 'yes' ? 1 : 0);
    if (params.has('calculate')) calculate();
    if (params.has('report') && $('txtdef').value !== '') showReport();
  }

  let core = null;
  PcbCore().then((module) => {
    core = module;
    fillFromAddress();
    document.body.dataset.ready = 'yes';
    performance.mark('usable');
  });
})();
