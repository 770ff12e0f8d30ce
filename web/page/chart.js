// A site's chart drawn as SVG from the series the core computes (pcb_chart),
// as the desktop draws it: the deflection against design speed and against
// barrier offset side by side, each with its axes, ticks and legend, the
// site's point marked (hollow where it lies beyond the tables), the clear
// space a line over the shaded region that fits and the spans beyond the
// tables hatched. Every measure is in units of a 1600 x 1000 chart, scaled to
// the area by its tighter side; the plots stretch to fill the rest. Each run
// of points is a polyline of its own, so that no line bridges a jump of the
// method.
const PcbChart = (function () {
  'use strict';
  const svgNs = 'http://www.w3.org/2000/svg';
  const font = 'DejaVu Sans';
  // DejaVu Sans's ascent and descent, in ems, to place text as the desktop's
  // alignment does.
  const ascent = 1901 / 2048;
  const descent = 483 / 2048;

  const colours = {
    site: 'rgb(31,78,154)',
    below: 'rgb(201,110,20)',
    above: 'rgb(110,110,110)',
    point: 'rgb(192,40,30)',
    space: 'rgb(30,120,50)',
    fits: 'rgba(30,120,50,0.1765)',
    grid: 'rgb(200,200,200)',
    hatch: 'rgb(120,90,150)',
  };

  const measurer = document.createElement('canvas').getContext('2d');
  // A text's width at size, in the size's units.
  function textWidth(text, size, bold) {
    measurer.font = `${bold ? 'bold ' : ''}100px "${font}"`;
    return (measurer.measureText(text).width * size) / 100;
  }

  // An axis with round ticks that covers low to high.
  function roundAxis(low, high, ticks) {
    if (high - low < 1e-9) {
      low -= 1;
      high += 1;
    }
    const raw = (high - low) / ticks;
    const power = Math.pow(10, Math.floor(Math.log10(raw)));
    let step = power * 10;
    for (const factor of [1, 2, 2.5, 5]) {
      if (raw <= factor * power) {
        step = factor * power;
        break;
      }
    }
    return { from: Math.floor(low / step) * step, to: Math.ceil(high / step) * step, step };
  }

  // The multiples of the axis's step from its start to its end.
  function ticks(axis) {
    const values = [];
    const slack = axis.step * 1e-6;
    for (let k = Math.ceil((axis.from - slack) / axis.step); k * axis.step <= axis.to + slack; ++k)
      values.push(k * axis.step);
    return values;
  }

  function element(parent, name, attributes, text) {
    const node = document.createElementNS(svgNs, name);
    for (const [key, value] of Object.entries(attributes))
      node.setAttribute(key, value);
    if (text !== undefined) node.textContent = text;
    parent.append(node);
    return node;
  }

  const round = (value) => Math.round(value * 100) / 100;

  // The span of the deflections the panels show, with the clear space.
  function deflectionSpan(chart) {
    let low = chart.deflection;
    let high = chart.deflection;
    for (const curve of [...chart.speedCurves, chart.offsetCurve]) {
      for (const run of curve.runs) {
        for (const [, y] of run) {
          low = Math.min(low, y);
          high = Math.max(high, y);
        }
      }
    }
    if (chart.clearSpace !== null) {
      low = Math.min(low, chart.clearSpace);
      high = Math.max(high, chart.clearSpace);
    }
    return [low, high];
  }

  // One panel in area [left, top, width, height]: the plot's frame carries its
  // axes' spans (data-x, data-y) and each curve's runs their series' index.
  function drawPanel(svg, u, number, area, panel) {
    const [areaLeft, areaTop, areaWidth, areaHeight] = area;
    const { x, y } = panel;
    const group = element(svg, 'g', { class: 'panel' });
    const text = (content, size, at, options = {}) => {
      // Qt's alignment: centred on the line of ascent and descent, or its top.
      const baseline = options.top ? at[1] + ascent * size : at[1] + ((ascent - descent) * size) / 2;
      return element(options.parent || group, 'text', {
        x: round(at[0]), y: round(baseline), 'font-size': round(size), 'text-anchor': options.anchor || 'start',
        ...(options.bold ? { 'font-weight': 'bold' } : {}),
      }, content);
    };
    const pen = (colour, width, dashes) => ({
      stroke: colour, 'stroke-width': round(width * u), fill: 'none', 'stroke-linecap': 'butt',
      'stroke-linejoin': 'round', ...(dashes ? { 'stroke-dasharray': dashes.map((d) => round(d * width * u)).join(' ') } : {}),
    });
    const line = (parent, from, to, attributes) => element(parent, 'line', {
      x1: round(from[0]), y1: round(from[1]), x2: round(to[0]), y2: round(to[1]), ...attributes,
    });

    // Room on the left for the widest tick label and the axis's title.
    const widest = Math.max(0, ...ticks(y).map((value) => textWidth(number(value), 20 * u)));
    const left = Math.max(110 * u, widest + 72 * u);
    const plot = { left: areaLeft + left, top: areaTop + 60 * u, width: areaWidth - left - 40 * u,
      height: areaHeight - 300 * u };
    plot.right = plot.left + plot.width;
    plot.bottom = plot.top + plot.height;
    const at = (vx, vy) => [plot.left + ((vx - x.from) / (x.to - x.from)) * plot.width,
      plot.bottom - ((vy - y.from) / (y.to - y.from)) * plot.height];

    text(panel.title, 26 * u, [areaLeft + areaWidth / 2, areaTop + 25 * u], { anchor: 'middle', bold: true });

    const clipId = `plot${svg.dataset.id}-${svg.querySelectorAll('clipPath').length}`;
    element(element(svg, 'clipPath', { id: clipId }), 'rect', {
      x: round(plot.left), y: round(plot.top), width: round(plot.width), height: round(plot.height),
    });
    const inside = element(group, 'g', { 'clip-path': `url(#${clipId})` });
    // Diagonal lines across a box: hatching, since the region that fits is
    // already shaded.
    const hatch = (parent, box) => {
      const [bx, by, bw, bh] = box;
      const id = `hatch${svg.dataset.id}-${svg.querySelectorAll('clipPath').length}`;
      element(element(svg, 'clipPath', { id }), 'rect', { x: round(bx), y: round(by), width: round(bw),
        height: round(bh) });
      const lines = element(parent, 'g', { class: 'extrapolated', 'clip-path': `url(#${id})`,
        'data-x': box.span ? box.span.join(' ') : '' });
      for (let left = bx - bh; left < bx + bw; left += 18 * u)
        line(lines, [left, by + bh], [left + bh, by], pen(colours.hatch, 1.5));
    };
    const sitePoint = (parent, cx, cy, hollow, name) => element(parent, 'circle', {
      class: hollow ? `${name} hollow` : name, cx: round(cx), cy: round(cy), r: round(9 * u),
      ...(hollow ? pen(colours.point, 4) : { ...pen('#000', 2), fill: colours.point }),
    });
    if (panel.space !== null) {
      const top = Math.max(at(x.from, panel.space)[1], plot.top);
      element(inside, 'rect', { class: 'fits', x: round(plot.left), y: round(top), width: round(plot.width),
        height: round(Math.max(0, plot.bottom - top)), fill: colours.fits });
    }
    for (const value of ticks(x))
      line(inside, at(value, y.from), at(value, y.to), pen(colours.grid, 1));
    for (const value of ticks(y))
      line(inside, at(x.from, value), at(x.to, value), pen(colours.grid, 1));
    for (const span of panel.extrapolated) {
      const [left, top] = at(span[0], y.to);
      const [right, bottom] = at(span[1], y.from);
      const box = [left, top, right - left, bottom - top];
      box.span = span;
      hatch(inside, box);
    }
    if (panel.space !== null)
      line(inside, at(x.from, panel.space), at(x.to, panel.space), { class: 'space', ...pen(colours.space, 3) });
    panel.series.forEach((series, index) => {
      for (const run of series.curve.runs) {
        if (run.length === 1) {
          const [cx, cy] = at(...run[0]);
          element(inside, 'circle', { class: 'dot', 'data-series': index, cx: round(cx), cy: round(cy),
            r: round(4 * u), fill: series.colour });
          continue;
        }
        element(inside, 'polyline', { 'data-series': index,
          points: run.map((point) => at(...point).map(round).join(',')).join(' '),
          ...pen(series.colour, series.width, series.dashes) });
      }
    });
    const [sx, sy] = at(...panel.site.point);
    sitePoint(inside, sx, sy, panel.site.hollow, 'site');

    // The axes: ticks with their numbers, the frame and the titles.
    for (const value of ticks(x)) {
      const [bx, by] = at(value, y.from);
      line(group, [bx, by], [bx, by + 10 * u], pen('#000', 2));
      text(number(value), 20 * u, [bx, by + 14 * u], { anchor: 'middle', top: true });
    }
    for (const value of ticks(y)) {
      const [bx, by] = at(x.from, value);
      line(group, [bx, by], [bx - 10 * u, by], pen('#000', 2));
      text(number(value), 20 * u, [bx - 14 * u, by], { anchor: 'end' });
    }
    element(group, 'rect', { class: 'plot', x: round(plot.left), y: round(plot.top), width: round(plot.width),
      height: round(plot.height), 'data-x': `${x.from} ${x.to}`, 'data-y': `${y.from} ${y.to}`, ...pen('#000', 2) });
    text(panel.xTitle, 22 * u, [plot.left + plot.width / 2, plot.bottom + 68 * u], { anchor: 'middle' });
    const turned = element(group, 'g', { transform: `translate(${round(areaLeft + 15 * u)} ${round(plot.top
      + plot.height / 2)}) rotate(-90)` });
    text(panel.yTitle, 22 * u, [0, 18 * u], { anchor: 'middle', parent: turned });

    // The legend: the curves' samples and texts in two columns, the
    // extrapolated spans' after them, then the site's point and the clear
    // space a row each.
    const legend = element(group, 'g', { class: 'legend' });
    const row = 34 * u;
    const column = plot.width / 2;
    const legendTop = plot.bottom + 95 * u;
    let slot = 0;
    const next = () => {
      const corner = [plot.left + (slot % 2) * column, legendTop + Math.floor(slot / 2) * row];
      ++slot;
      return corner;
    };
    const label = (corner, content) => text(content, 19 * u, [corner[0] + 58 * u, corner[1] + row / 2],
      { parent: legend });
    const sample = (corner, attributes) =>
      line(legend, [corner[0], corner[1] + row / 2], [corner[0] + 48 * u, corner[1] + row / 2], attributes);
    for (const series of panel.series) {
      const corner = next();
      sample(corner, pen(series.colour, series.width, series.dashes));
      label(corner, series.label);
    }
    if (panel.extrapolated.length > 0) {
      const corner = next();
      hatch(legend, [corner[0], corner[1] + 4 * u, 48 * u, row - 8 * u]);
      label(corner, panel.extrapolatedLabel);
    }
    slot += slot % 2;
    let corner = next();
    sitePoint(legend, corner[0] + 24 * u, corner[1] + row / 2, panel.site.hollow, 'site-sample');
    label(corner, panel.site.label);
    if (panel.space === null) return;
    slot += slot % 2;
    corner = next();
    element(legend, 'rect', { x: round(corner[0]), y: round(corner[1] + row / 2), width: round(48 * u),
      height: round(row / 2 - 4 * u), fill: colours.fits });
    sample(corner, pen(colours.space, 3));
    label(corner, panel.spaceLabel);
  }

  let charts = 0;
  // The chart in an SVG element of width x height units, its words as the
  // core writes them; number(value) gives a tick's number as the core writes it.
  function draw(chart, width, height, number) {
    const u = Math.min(width / 1600, height / 1000);
    const svg = document.createElementNS(svgNs, 'svg');
    svg.dataset.id = ++charts;
    svg.setAttribute('viewBox', `0 0 ${width} ${height}`);
    svg.setAttribute('role', 'img');
    svg.setAttribute('font-family', `"${font}", sans-serif`);
    svg.setAttribute('aria-label', 'Chart: the maximum deflection against design speed and against barrier offset');
    const [low, high] = deflectionSpan(chart);
    const y = roundAxis(low, high, 8);
    const exact = (range) => ({ from: range[0], to: range[1], step: roundAxis(range[0], range[1], 7).step });
    const space = chart.clearSpace;
    const words = chart.captions;
    const styles = [[colours.site, 4, null], [colours.below, 3, [4, 2]], [colours.above, 3, [4, 2, 1, 2]]];
    const bySpeed = chart.speedCurves.slice(0, 3).map((curve, k) => ({
      curve, colour: styles[k][0], width: styles[k][1], dashes: styles[k][2], label: words.speedCurves[k],
    }));
    drawPanel(svg, u, number, [0, 0, width / 2, height], {
      title: words.speedTitle, xTitle: words.speedAxis, yTitle: words.deflectionAxis, x: exact(chart.speedRange), y,
      series: bySpeed, extrapolated: chart.speedExtrapolated, extrapolatedLabel: words.extrapolated,
      site: { point: [chart.designSpeed, chart.deflection], label: words.speedSite, hollow: chart.siteExtrapolated },
      space, spaceLabel: words.space,
    });
    drawPanel(svg, u, number, [width / 2, 0, width / 2, height], {
      title: words.offsetTitle, xTitle: words.offsetAxis, yTitle: words.deflectionAxis, x: exact(chart.offsetRange), y,
      series: [{ curve: chart.offsetCurve, colour: colours.site, width: 4, dashes: null, label: words.offsetCurve }],
      extrapolated: chart.offsetExtrapolated, extrapolatedLabel: words.extrapolated,
      site: { point: [chart.barrierOffset, chart.deflection], label: words.offsetSite, hollow: chart.siteExtrapolated },
      space, spaceLabel: words.space,
    });
    return svg;
  }

  // The font, for the page to load before a chart measures its texts in it.
  return { draw, font };
})();
