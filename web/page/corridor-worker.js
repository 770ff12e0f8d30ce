// The corridor study's worker, run after the core's module script: the
// page's compiled core comes first, then each job, whose answer goes back
// with the job's number. A study's progress is told as it goes, so that the
// page stays free while a long file is computed.
'use strict';
let corePromise = null;
self.addEventListener('message', async (event) => {
  if (event.data.module) {
    corePromise = PcbCore({
      instantiateWasm(imports, receive) {
        WebAssembly.instantiate(event.data.module, imports).then((instance) => receive(instance));
        return {};
      },
      corridorProgress: (summarizing, bytesRead, rowsRead) => self.postMessage({ progress: { summarizing, bytesRead,
        rowsRead } }),
    });
    return;
  }
  const core = await corePromise;
  const { job, id } = event.data;
  // Texts and bytes go in through the heap: a file may be megabytes.
  const held = [];
  const heapText = (text) => {
    const size = core.lengthBytesUTF8(text) + 1;
    held.push(core._malloc(size));
    core.stringToUTF8(text, held[held.length - 1], size);
    return held[held.length - 1];
  };
  try {
    if (job.kind === 'compute') {
      const bytes = new Uint8Array(job.bytes);
      const file = core._malloc(Math.max(bytes.length, 1));
      held.push(file);
      core.HEAPU8.set(bytes, file);
      const json = core.ccall('pcb_corridor_compute', 'string', ['number', 'number', 'number', 'number'],
        [file, bytes.length, heapText(job.decimal), heapText(job.separator)]);
      const at = core._pcb_corridor_results();
      const results = core.HEAPU8.slice(at, at + core._pcb_corridor_results_size()).buffer;
      self.postMessage({ id, answer: { computed: JSON.parse(json), results } }, [results]);
    } else if (job.kind === 'summarize') {
      self.postMessage({ id, answer: JSON.parse(core.ccall('pcb_corridor_summarize', 'string',
        ['number', 'number', 'number'], [job.metres ? 1 : 0, heapText(job.project), heapText(job.fileName)])) });
    } else if (job.kind === 'chart') {
      self.postMessage({ id, answer: core.ccall('pcb_corridor_chart', 'string', [], []) });
    } else {
      const json = core.ccall('pcb_corridor_printout', 'string', ['number', 'number', 'number', 'number', 'number'],
        [job.width, job.height, job.landscape ? 1 : 0, job.first, job.count]);
      self.postMessage({ id, answer: JSON.parse(json) });
    }
  } finally {
    held.forEach((pointer) => core._free(pointer));
  }
});
