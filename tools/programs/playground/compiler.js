// The page's side of the compiler worker: each call runs one quor command there on a fresh
// instance of the compiler, with input files written into its file system first.
export class Compiler {
  constructor() {
    this.worker = new Worker('compiler-worker.js');
    this.pending = new Map();
    this.next = 1;
    this.worker.onmessage = (event) => {
      const { id, result, error } = event.data;
      const call = this.pending.get(id);
      this.pending.delete(id);
      if (error) call.reject(new Error(error));
      else call.resolve(result);
    };
  }

  // Arguments as quor takes them; files: { path: Uint8Array or text }; outputs: paths of files or
  // folders to read back. Resolves to { status, errors (standard error's lines), files: { path: Uint8Array } }.
  run(args, files, outputs) {
    const id = this.next++;
    return new Promise((resolve, reject) => {
      this.pending.set(id, { resolve, reject });
      this.worker.postMessage({ id, args, files, outputs });
    });
  }
}
