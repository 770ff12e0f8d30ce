// Where the page is served over https or from this machine, it can be
// installed and keeps working offline: a worker caches the site, and the
// manifest beside it names the program and its icon. Opened from a folder,
// neither can work, so neither is asked for; nor where index.html was copied
// alone, as the worker's registration fails there before the manifest is linked.
(function () {
  'use strict';
  if (!window.isSecureContext || location.protocol === 'file:' || !('serviceWorker' in navigator)) return;
  window.addEventListener('load', () => {
    navigator.serviceWorker.register('service-worker.js').then(() => {
      document.head.append(Object.assign(document.createElement('link'), { rel: 'manifest',
        href: 'manifest.webmanifest' }));
    }, () => {});
  });
})();
