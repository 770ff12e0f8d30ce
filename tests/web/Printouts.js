// The printed pages the web tests compare: a PDF's words and their places,
// as pdftotext -bbox finds them, and two printouts' words compared.
'use strict';
const assert = require('node:assert/strict');
const { spawnSync } = require('node:child_process');

const paperPoints = { letter: [612, 792], a4: [595.28, 841.89], a5: [419.53, 595.28] };
const millimetres = (points) => (points * 25.4) / 72;
const margin = millimetres(10);

// A PDF's pages as pdftotext -bbox finds their words, in millimetres from each
// page's top-left corner: [{width, height, words: [{text, box: [x0, y0, x1, y1]}]}].
function pdfWords(file) {
  const xml = spawnSync('pdftotext', ['-bbox', file, '-'], { encoding: 'utf8' }).stdout;
  const entities = { amp: '&', lt: '<', gt: '>', quot: '"', apos: "'" };
  return xml.split('<page ').slice(1).map((page) => {
    const [width, height] = page.match(/^width="([\d.]+)" height="([\d.]+)"/).slice(1).map(Number);
    const words = [...page.matchAll(/<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</g)]
      .map((m) => ({ text: m[5].replace(/&(\w+);/g, (_, name) => entities[name]),
        box: m.slice(1, 5).map((v) => millimetres(Number(v))) }));
    return { width: millimetres(width), height: millimetres(height), words };
  });
}

const pdfTitle = (file) => spawnSync('pdfinfo', [file], { encoding: 'utf8' }).stdout.match(/^Title:\s*(.*)$/m)[1];

// The words on the line that names the program and the date ("Printed by ...").
function printedByLine(words) {
  const at = words.findIndex((word, i) => word.text === 'Printed' && words[i + 1] && words[i + 1].text === 'by');
  return at < 0 ? [] : words.filter((word) => Math.abs(word.box[3] - words[at].box[3]) < 0.01);
}

// The page's and calc's printouts: as many pages, of the paper's size, no word
// of either beyond the printable area, and the same words in the same order,
// each within 1 mm, but for the program-and-date line and the words inside
// the chart's box (charts, in mm from the printable area's corner, a page).
function comparePrintouts(printed, native, paperSize, charts, label) {
  assert.equal(printed.length, native.length, `${label}: the number of pages`);
  printed.forEach((printedPage, p) => {
    const where = `${label}, page ${p + 1}`;
    for (const [pdf, name] of [[printedPage, 'the page'], [native[p], 'calc']]) {
      assert.ok(Math.abs(pdf.width - millimetres(paperSize[0])) < 0.5
        && Math.abs(pdf.height - millimetres(paperSize[1])) < 0.5, `${where}: ${name}'s paper ${pdf.width} x ${pdf.height} mm`);
      for (const { text, box } of pdf.words) {
        assert.ok(box[0] >= margin && box[1] >= margin && box[2] <= pdf.width - margin && box[3] <= pdf.height - margin,
          `${where}: ${name}'s "${text}" at ${box} passes the printable area`);
      }
    }
    const chart = charts[p];
    const compared = (words) => {
      const printedBy = printedByLine(words);
      return words.filter((word) => !printedBy.includes(word) && !(chart
        && (word.box[0] + word.box[2]) / 2 - margin > chart[0] && (word.box[0] + word.box[2]) / 2 - margin < chart[0] + chart[2]
        && (word.box[1] + word.box[3]) / 2 - margin > chart[1] && (word.box[1] + word.box[3]) / 2 - margin < chart[1] + chart[3]));
    };
    const pageWords = compared(printedPage.words);
    const nativeWords = compared(native[p].words);
    assert.deepEqual(pageWords.map((word) => word.text), nativeWords.map((word) => word.text), `${where}: the words`);
    pageWords.forEach((word, i) => {
      assert.ok(word.box.every((v, k) => Math.abs(v - nativeWords[i].box[k]) <= 1),
        `${where}: "${word.text}" at ${word.box} where calc prints it at ${nativeWords[i].box}`);
    });
  });
}

module.exports = { paperPoints, millimetres, pdfWords, pdfTitle, printedByLine, comparePrintouts };
