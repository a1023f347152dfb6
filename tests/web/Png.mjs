// PNG pictures read into RGBA pixels (8 bits a channel, not interlaced: what Chromium's
// screenshots and the player's shots are), and two pictures compared.
import { inflateSync } from 'node:zlib';

export function readPng(bytes) {
  if (bytes.readUInt32BE(0) !== 0x89504e47) throw new Error('not a PNG picture');
  let width = 0, height = 0, type = 0, depth = 0, interlace = 0;
  const idat = [];
  for (let at = 8; at < bytes.length;) {
    const size = bytes.readUInt32BE(at);
    const kind = bytes.toString('latin1', at + 4, at + 8);
    const body = bytes.subarray(at + 8, at + 8 + size);
    if (kind === 'IHDR') {
      width = body.readUInt32BE(0); height = body.readUInt32BE(4);
      depth = body[8]; type = body[9]; interlace = body[12];
    } else if (kind === 'IDAT') idat.push(body);
    at += 12 + size;
  }
  const channels = { 2: 3, 6: 4 }[type];
  if (depth !== 8 || !channels || interlace) throw new Error(`unsupported PNG (depth ${depth}, type ${type}, interlace ${interlace})`);
  const raw = inflateSync(Buffer.concat(idat));
  const stride = width * channels;
  const rows = Buffer.alloc(stride * height);
  for (let y = 0; y < height; ++y) {
    const filter = raw[y * (stride + 1)];
    const line = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
    for (let x = 0; x < stride; ++x) {
      const left = x >= channels ? rows[y * stride + x - channels] : 0;
      const up = y > 0 ? rows[(y - 1) * stride + x] : 0;
      const corner = x >= channels && y > 0 ? rows[(y - 1) * stride + x - channels] : 0;
      let v = line[x];
      if (filter === 1) v += left;
      else if (filter === 2) v += up;
      else if (filter === 3) v += (left + up) >> 1;
      else if (filter === 4) {
        const p = left + up - corner, pa = Math.abs(p - left), pb = Math.abs(p - up), pc = Math.abs(p - corner);
        v += pa <= pb && pa <= pc ? left : pb <= pc ? up : corner;
      }
      rows[y * stride + x] = v & 0xff;
    }
  }
  const rgba = Buffer.alloc(width * height * 4);
  for (let i = 0; i < width * height; ++i) {
    for (let c = 0; c < 3; ++c) rgba[i * 4 + c] = rows[i * channels + c];
    rgba[i * 4 + 3] = channels === 4 ? rows[i * channels + 3] : 255;
  }
  return { width, height, rgba };
}

// A rectangle of a picture (clamped to it).
export function crop(p, { x, y, width, height }) {
  const left = Math.max(0, Math.floor(x)), top = Math.max(0, Math.floor(y));
  const right = Math.min(p.width, Math.ceil(x + width)), bottom = Math.min(p.height, Math.ceil(y + height));
  const out = { width: right - left, height: bottom - top, rgba: Buffer.alloc((right - left) * (bottom - top) * 4) };
  for (let row = top; row < bottom; ++row) p.rgba.copy(out.rgba, (row - top) * out.width * 4, (row * p.width + left) * 4, (row * p.width + right) * 4);
  return out;
}

// How far apart two pictures of one size are outside a rectangle: `difference` with the
// rectangle's pixels taken as equal.
export function differenceOutside(a, b, rect) {
  const masked = { ...b, rgba: Buffer.from(b.rgba) };
  const inside = crop(a, rect);
  const left = Math.max(0, Math.floor(rect.x)), top = Math.max(0, Math.floor(rect.y));
  for (let row = 0; row < inside.height; ++row)
    inside.rgba.copy(masked.rgba, ((top + row) * b.width + left) * 4, row * inside.width * 4, (row + 1) * inside.width * 4);
  return difference(a, masked);
}

// How far apart two pictures of one size are: the mean difference of a colour channel
// (0-255), and the share of pixels where some channel differs by more than `far`.
export function difference(a, b, far = 64) {
  if (a.width !== b.width || a.height !== b.height) return { sameSize: false, mean: 255, farShare: 1 };
  let sum = 0, farPixels = 0;
  const pixels = a.width * a.height;
  for (let i = 0; i < pixels; ++i) {
    let most = 0;
    for (let c = 0; c < 3; ++c) {
      const d = Math.abs(a.rgba[i * 4 + c] - b.rgba[i * 4 + c]);
      sum += d;
      if (d > most) most = d;
    }
    if (most > far) ++farPixels;
  }
  return { sameSize: true, mean: sum / (pixels * 3), farShare: farPixels / pixels };
}

// The edges of a picture ('top', 'bottom', 'left', 'right') whose outermost line of pixels
// is wholly one colour ([r, g, b]): where a band of that colour would show.
export function edgesOfColour(p, rgb) {
  const is = (x, y) => [0, 1, 2].every((c) => p.rgba[(y * p.width + x) * 4 + c] === rgb[c]);
  const row = (y) => Array.from({ length: p.width }, (_, x) => is(x, y)).every(Boolean);
  const column = (x) => Array.from({ length: p.height }, (_, y) => is(x, y)).every(Boolean);
  return [['top', row(0)], ['bottom', row(p.height - 1)], ['left', column(0)], ['right', column(p.width - 1)]]
    .filter(([, wholly]) => wholly).map(([edge]) => edge);
}
