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
  // A new build's worker taking over from the one that served this page:
  // the page shown stays the old one, whole, and a line says that reloading
  // shows the new, with a button for an installed app that has no reload of
  // its own.
  if (!navigator.serviceWorker.controller) return;
  navigator.serviceWorker.addEventListener('controllerchange', () => {
    const reload = Object.assign(document.createElement('button'), { type: 'button', textContent: 'Reload' });
    reload.addEventListener('click', () => location.reload());
    document.getElementById('updated').replaceChildren('A new version of the calculator is ready: reload the page '
      + 'to use it. ', reload);
  });
})();
