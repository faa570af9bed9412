// Share links: the whole project in the address's fragment, #p= then the text as raw deflate in
// base64url. A link is untrusted: what it holds reaches only the editor and the compiler.
import { deflateSync, Inflate } from 'fflate';

export const MaxProjectBytes = 1024 * 1024;

function base64Url(bytes) {
  let binary = '';
  for (let i = 0; i < bytes.length; i += 0x8000) binary += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
  return btoa(binary).replace(/\+/g, '-').replace(/\//g, '_').replace(/=+$/, '');
}

function fromBase64Url(text) {
  if (!/^[A-Za-z0-9_-]*$/.test(text)) throw new Error('the link is damaged: its data holds characters that base64url does not use');
  let binary;
  try {
    binary = atob(text.replace(/-/g, '+').replace(/_/g, '/'));
  } catch (error) {
    throw new Error('the link is damaged: its data is not base64url');
  }
  return Uint8Array.from(binary, (character) => character.charCodeAt(0));
}

export function encodeProject(text) {
  return '#p=' + base64Url(deflateSync(new TextEncoder().encode(text), { level: 9 }));
}

// Inflates in pieces, so that a link that unpacks to far more than a project can hold stops at the
// limit instead of filling the memory.
function inflateBounded(packed) {
  const pieces = [];
  let total = 0;
  let ended = false;
  const inflate = new Inflate((piece, final) => {
    total += piece.length;
    if (total > MaxProjectBytes) throw new Error('the link is refused: its project unpacks to more than 1 MiB');
    pieces.push(piece);
    ended = ended || final;
  });
  try {
    inflate.push(packed, true);
  } catch (error) {
    if (total > MaxProjectBytes) throw error;
    throw new Error('the link is damaged: its data does not decompress (' + (error.message || error) + ')');
  }
  if (!ended) throw new Error('the link is damaged: its data ends too early');
  const bytes = new Uint8Array(total);
  let at = 0;
  for (const piece of pieces) {
    bytes.set(piece, at);
    at += piece.length;
  }
  return bytes;
}

// The text of a #p= link's data; throws an Error whose message says what is wrong with it.
export function decodeProject(data) {
  const bytes = inflateBounded(fromBase64Url(data));
  let text;
  try {
    text = new TextDecoder('utf-8', { fatal: true }).decode(bytes);
  } catch (error) {
    throw new Error('the link is refused: its project is not text (not UTF-8)');
  }
  // Control characters other than tab and line ends do not occur in a text project.
  if (/[\u0000-\u0008\u000b\u000c\u000e-\u001f\u007f]/.test(text)) throw new Error('the link is refused: its project is not text (it holds control characters)');
  return text;
}
