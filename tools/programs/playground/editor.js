// The code editor: CodeMirror with its XML language, and completion and hover help made from the
// class reference that the build writes (quor classes --json), the same as docs/format.md's.
import { EditorView, keymap, lineNumbers, highlightActiveLine, highlightActiveLineGutter, drawSelection,
  hoverTooltip } from '@codemirror/view';
import { EditorState } from '@codemirror/state';
import { defaultKeymap, history, historyKeymap, indentWithTab } from '@codemirror/commands';
import { bracketMatching, indentOnInput, syntaxHighlighting, defaultHighlightStyle, syntaxTree,
  foldGutter } from '@codemirror/language';
import { searchKeymap, highlightSelectionMatches } from '@codemirror/search';
import { autocompletion, completionKeymap, closeBrackets, closeBracketsKeymap } from '@codemirror/autocomplete';
import { lintGutter, setDiagnostics } from '@codemirror/lint';
import { xml } from '@codemirror/lang-xml';

// Properties that hold components are written as child elements, the others as attributes.
const ChildTypes = new Set(['PropComponentList', 'PropComponent', 'PropExpression']);

// lang-xml's element specs: every class with its attributes and the property elements under it,
// and every property element with the classes it may hold (all of them under one name).
function elementSpecs(reference) {
  const holders = new Map();
  const specs = [];
  for (const entry of reference.classes) {
    const attributes = [{ name: 'Name' }];
    const children = [];
    for (const property of entry.properties) {
      if (property.name === 'ObjectId') continue;
      if (property.type !== 'PropComponentList' && property.type !== 'PropComponent')
        attributes.push({ name: property.name, values: property.values.length ? property.values : undefined });
      if (ChildTypes.has(property.type)) {
        children.push(property.name);
        const held = holders.get(property.name) || new Set();
        for (const accepted of property.accepts) held.add(accepted);
        holders.set(property.name, held);
      }
    }
    specs.push({ name: entry.element, attributes, children });
  }
  for (const [name, held] of holders) specs.push({ name, children: [...held] });
  const top = reference.classes.find((entry) => entry.element === 'ParentComponent');
  const children = top.properties.find((property) => property.name === 'Children').accepts;
  specs.push({ name: 'Project', top: true, children });
  return specs;
}

// The explanation of what the pointer is over: an attribute of a class, a property element, or a class.
function helpAt(reference, state, position) {
  const classes = new Map(reference.classes.map((entry) => [entry.element, entry]));
  let node = syntaxTree(state).resolveInner(position, 1);
  const text = (part) => state.sliceDoc(part.from, part.to);
  const elementName = (element) => {
    const open = element.getChild('OpenTag') || element.getChild('SelfClosingTag');
    const name = open && open.getChild('TagName');
    return name ? text(name) : '';
  };
  const describe = (owner, name) => {
    const entry = classes.get(owner);
    const property = entry && entry.properties.find((candidate) => candidate.name === name);
    return property ? name + ' (' + owner + ', ' + property.type + '): ' + (property.doc || 'no description') : null;
  };
  if (node.name === 'AttributeName') {
    const element = node.parent && node.parent.parent && node.parent.parent.parent;
    return element ? describe(elementName(element), text(node)) : null;
  }
  if (node.name === 'TagName') {
    const name = text(node);
    if (classes.has(name)) return name + ': a component class';
    let element = node.parent && node.parent.parent;
    const owner = element && element.parent;
    return owner && owner.name === 'Element' ? describe(elementName(owner), name) : null;
  }
  return null;
}

export function createEditor(parent, reference, { onChange, onRun }) {
  const help = hoverTooltip((view, position) => {
    const message = helpAt(reference, view.state, position);
    if (!message) return null;
    return {
      pos: position,
      create() {
        const dom = document.createElement('div');
        dom.className = 'cm-quor-help';
        dom.textContent = message;
        return { dom };
      },
    };
  });
  const view = new EditorView({
    parent,
    state: EditorState.create({
      doc: '',
      extensions: [
        lineNumbers(), highlightActiveLineGutter(), foldGutter(), history(), drawSelection(), indentOnInput(),
        syntaxHighlighting(defaultHighlightStyle, { fallback: true }), bracketMatching(), closeBrackets(),
        autocompletion(), highlightActiveLine(), highlightSelectionMatches(), lintGutter(), help,
        xml({ elements: elementSpecs(reference) }),
        keymap.of([{ key: 'Mod-Enter', run: () => { onRun(); return true; } }, ...closeBracketsKeymap,
          ...defaultKeymap, ...searchKeymap, ...historyKeymap, ...completionKeymap, indentWithTab]),
        EditorView.updateListener.of((update) => { if (update.docChanged) onChange(); }),
        EditorView.theme({ '.cm-quor-help': { maxWidth: '480px', padding: '4px 6px', whiteSpace: 'pre-wrap' } }),
      ],
    }),
  });
  return view;
}

// The editor's offset of a line and a column counted in bytes of UTF-8, as quor's messages count them.
export function offsetOf(doc, line, column) {
  const text = doc.line(Math.min(Math.max(line, 1), doc.lines));
  let bytes = 0;
  let at = 0;
  while (at < text.length && bytes < column - 1) {
    const code = text.text.codePointAt(at);
    bytes += code < 0x80 ? 1 : code < 0x800 ? 2 : code < 0x10000 ? 3 : 4;
    at += code >= 0x10000 ? 2 : 1;
  }
  return text.from + at;
}

export function showDiagnostics(view, diagnostics) {
  const doc = view.state.doc;
  const marks = diagnostics.map((diagnostic) => {
    const from = offsetOf(doc, diagnostic.line, diagnostic.column);
    const word = /^[\w.#:-]+/.exec(doc.sliceString(from, Math.min(doc.length, from + 80)));
    return { from, to: Math.min(doc.length, from + (word ? word[0].length : 1)), severity: diagnostic.severity,
      message: diagnostic.message };
  });
  view.dispatch(setDiagnostics(view.state, marks));
}
