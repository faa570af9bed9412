// The playground's game frame: the web player, playing the project the page compiled last. The
// player loads its game as game.quor, which here is no file but the page's bytes; everything
// else it fetches as usual. The page makes a new frame for every run, so a game that failed or
// ended never stands in the next one's way.
(function () {
  var data = parent.quorPlaygroundGameData();
  var fetchFile = window.fetch;
  window.fetch = function (resource) {
    if (resource === 'game.quor') return Promise.resolve(new Response(data));
    return fetchFile.apply(this, arguments);
  };
})();
