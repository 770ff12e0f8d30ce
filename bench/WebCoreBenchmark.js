// One Calculate action through the web edition's WebAssembly core under Node,
// on the typical entries of bench-calculation, beside the native figure of
// bench-calculation when its program is given: the page's call as the page
// makes it (the texts passed in through the heap and the outcome's JSON
// out), the same call on texts of up to a million digits, and, when
// bench-web-calculation is given, the calculation alone inside WebAssembly.
// Usage: node bench/WebCoreBenchmark.js build-web/wasm/web/pcb-core.js
//            [bench-calculation [build-web/wasm/web/bench-web-calculation.js]]
'use strict';
const { execFileSync } = require('node:child_process');
const path = require('node:path');

const [corePath, nativeBench, insideBench] = process.argv.slice(2);
const typical = [
  ['2', '12', '2', '55', 1, 1, 1],
  ['3', '11.5', '4.5', '45', 2, 2, 1],
  ['4', '12 ft', '10', '65 mph', 3, 1, 1],
  ['2', '12', '6', '70', 5, 2, 1],
];

require(path.resolve(corePath))().then((core) => {
  // As the page calls it: each text written to the heap and freed after.
  const calculate = (...args) => {
    const texts = args.map((arg) => (typeof arg === 'string' ? core._malloc(core.lengthBytesUTF8(arg) + 1) : arg));
    args.forEach((arg, i) => {
      if (typeof arg === 'string') core.stringToUTF8(arg, texts[i], core.lengthBytesUTF8(arg) + 1);
    });
    const outcome = core.ccall('pcb_calculate', 'string', args.map(() => 'number'), texts);
    args.forEach((arg, i) => {
      if (typeof arg === 'string') core._free(texts[i]);
    });
    return outcome;
  };
  const run = (count) => {
    const start = process.hrtime.bigint();
    for (let i = 0; i < count; ++i)
      calculate(...typical[i % typical.length], '.');
    return Number(process.hrtime.bigint() - start) / count;
  };
  run(100000);  // warm-up: the engine compiles the module's hot code
  const samples = Array.from({ length: 5 }, () => run(200000)).sort((a, b) => a - b);
  const wasm = samples[2];
  console.log(`WebAssembly, the page's call: ${wasm.toFixed(0)} ns a calculation (median of 5)`);
  // A lane width of n digits, the longest a box takes among them: the time a
  // byte should not grow with the text.
  const perByte = [250000, 500000, 1000000].map((digits) => {
    const width = `12${'0'.repeat(digits - 2)}`;
    const times = Array.from({ length: 5 }, () => {
      const start = process.hrtime.bigint();
      calculate('2', width, '2', '55', 1, 1, 1, '.');
      return Number(process.hrtime.bigint() - start) / digits;
    }).sort((a, b) => a - b);
    console.log(`a lane width of ${digits} digits: ${times[2].toFixed(1)} ns a byte (median of 5)`);
    return times[2];
  });
  console.log(`a byte of 1,000,000 digits / a byte of 250,000 = ${(perByte[2] / perByte[0]).toFixed(2)}`);
  const inside = insideBench ? Number(execFileSync(process.execPath, [insideBench], { encoding: 'utf8' }).split(' ')[0])
    : undefined;
  if (inside !== undefined)
    console.log(`WebAssembly, the calculation alone: ${inside.toFixed(0)} ns a calculation (median of 5)`);
  if (nativeBench) {
    const report = JSON.parse(execFileSync(nativeBench, ['--benchmark_format=json', '--benchmark_repetitions=5',
      '--benchmark_report_aggregates_only=true'], { encoding: 'utf8' }));
    const median = report.benchmarks.find((b) => b.aggregate_name === 'median');
    const native = median.cpu_time * { ns: 1, us: 1e3, ms: 1e6 }[median.time_unit];
    console.log(`native: ${native.toFixed(0)} ns a calculation; the page's call / native = ${(wasm / native).toFixed(2)}`);
    if (inside !== undefined)
      console.log(`the calculation alone in WebAssembly / native = ${(inside / native).toFixed(2)}`);
  }
});
