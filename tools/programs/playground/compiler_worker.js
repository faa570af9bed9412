// The compiler worker: the quor tool's build and check commands compiled to WebAssembly
// (quor-playground-compiler), one command per instance, as the tool runs one per process. The
// module is compiled once; instances are cheap.
/* global QuorCompiler */
importScripts('quor-playground-compiler.js');

let compiled = null;

function makeFolders(fileSystem, path) {
  const parts = path.split('/').slice(1, -1);
  let folder = '';
  for (const part of parts) {
    folder += '/' + part;
    if (!fileSystem.analyzePath(folder).exists) fileSystem.mkdir(folder);
  }
}

function readBack(fileSystem, path, files) {
  const found = fileSystem.analyzePath(path);
  if (!found.exists) return;
  if (fileSystem.isDir(found.object.mode)) {
    for (const name of fileSystem.readdir(path))
      if (name !== '.' && name !== '..') readBack(fileSystem, path + '/' + name, files);
  } else {
    files[path] = fileSystem.readFile(path);
  }
}

async function run({ args, files, outputs }) {
  if (!compiled) compiled = WebAssembly.compileStreaming(fetch('quor-playground-compiler.wasm'));
  const wasm = await compiled;
  const errors = [];
  const output = [];
  const instance = await QuorCompiler({
    noInitialRun: true,
    print: (line) => output.push(line),
    printErr: (line) => errors.push(line),
    instantiateWasm: (imports, done) => {
      WebAssembly.instantiate(wasm, imports).then((made) => done(made));
      return {};
    },
  });
  for (const [path, contents] of Object.entries(files)) {
    makeFolders(instance.FS, path);
    instance.FS.writeFile(path, contents);
  }
  const status = instance.callMain(args);
  const results = {};
  for (const path of outputs) readBack(instance.FS, path, results);
  return { status, output, errors, files: results };
}

self.onmessage = (event) => {
  run(event.data).then(
    (result) => self.postMessage({ id: event.data.id, result }),
    (error) => self.postMessage({ id: event.data.id, error: String((error && error.message) || error) }));
};
