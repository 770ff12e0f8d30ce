// The core's WebAssembly, compiled off the page's thread while the rest of the
// page is read and the windows are drawn. Where the page is served, it comes
// from pcb-core.wasm beside it, asked for under this build's digest and
// checked against it, so that no other build's file is ever taken; opened
// from its folder, where no file beside it can be read, or where the file is
// missing, not this build's or served as another type than application/wasm,
// from the copy inside the page: a data block at its end, which the browser
// does not read as script, in gzip (a third of the size) and base64.
const pcbCoreModule = (function () {
  'use strict';
  function inside() {
    const read = () => {
      const packed = Uint8Array.from(atob(document.getElementById('coreWasm').textContent), (c) => c.charCodeAt(0));
      const wasm = new Blob([packed]).stream().pipeThrough(new DecompressionStream('gzip'));
      return WebAssembly.compileStreaming(new Response(wasm, { headers: { 'Content-Type': 'application/wasm' } }));
    };
    if (document.readyState !== 'loading') return read();
    return new Promise((resolve) => document.addEventListener('DOMContentLoaded', resolve, { once: true })).then(read);
  }
  if (location.protocol !== 'http:' && location.protocol !== 'https:') return inside();
  return WebAssembly.compileStreaming(fetch('pcb-core.wasm?/*WASM_DIGEST*/', { integrity: '/*WASM_INTEGRITY*/' }))
    .catch(inside);
})();

// An instance of the core made from that module, as the page (and its tests)
// make one; with options for Emscripten's module, as the corridor's worker
// gives.
function pcbCore(options = {}) {
  return PcbCore({
    ...options,
    instantiateWasm(imports, receive) {
      pcbCoreModule.then((module) => WebAssembly.instantiate(module, imports)).then((instance) => receive(instance));
      return {};
    },
  });
}
