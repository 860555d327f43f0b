// Builds the globe's assets from the pinned data packages:
//   country_ids.png  equirectangular raster, one country id per pixel (R = id & 255, G = id >> 8)
//   countries.json   id -> name, representative point, pick rule, flag; the 100 camera viewpoints
//   flags/*.png      one flag per country of the balance document (rasterised with rsvg-convert)
// Usage: npm ci && node generate.mjs [--out DIR] [--document FILE] [--check]
// --check builds into a temporary folder and fails when the result differs from the
// committed assets (the packages or the name table changed without a re-run).
// Re-running with the same packages writes the same bytes. The run fails (status 1) when a
// document country has neither pixels nor a marker, or a target has no viewpoint.
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import zlib from 'node:zlib';
import { feature } from 'topojson-client';

const here = path.dirname(fileURLToPath(import.meta.url));
const root = path.resolve(here, '../..');
const args = process.argv.slice(2);
const option = (name, fallback) => {
  const i = args.indexOf(name);
  return i >= 0 && i + 1 < args.length ? args[i + 1] : fallback;
};
const committedDir = path.resolve(option('--out', path.join(root, 'assets/generated/globe')));
const checking = args.includes('--check');
const outDir = checking ? fs.mkdtempSync(path.join(fs.realpathSync(process.env.TMPDIR ?? '/tmp'), 'globe-')) : committedDir;
const documentPath = path.resolve(option('--document', path.join(root, 'assets/data/game_start_values.json')));

const WIDTH = 4096;
const HEIGHT = 2048;
const TARGETS = 100;
const GLOBE_RADIUS = 2.0;
// Countries smaller than this many pixels are picked by their marker as well as the raster.
const MARKER_PICK_PIXELS = 64;
const FLAG_W = 96;
const FLAG_H = 72;

const fail = (message) => {
  console.error(`generate: ${message}`);
  process.exit(1);
};
const readJson = (p) => JSON.parse(fs.readFileSync(p, 'utf8'));

// ------------------------------------------------------------------ names
const doc = readJson(documentPath);
const byPower = [...doc.Countries].sort((a, b) => a.RANK - b.RANK).map((c) => c.NAME);
const table = readJson(path.join(here, 'names.json')).countries;
const flagCountries = readJson(path.join(here, 'node_modules/flag-icons/country.json'));
const flagByName = new Map(flagCountries.map((c) => [c.name, c.code]));
const topo = readJson(path.join(here, 'node_modules/world-atlas/countries-50m.json'));
const features = feature(topo, topo.objects.countries).features;

const atlasToDoc = new Map();
for (const name of byPower) {
  const entry = table[name] ?? {};
  const atlas = 'atlas' in entry ? entry.atlas : name;
  if (atlas !== null) atlasToDoc.set(atlas, name);
}
const atlasNames = new Set(features.map((f) => f.properties.name));
for (const [atlas, name] of atlasToDoc) {
  if (!atlasNames.has(atlas)) fail(`"${name}" maps to atlas name "${atlas}", which the atlas does not have`);
}

// Ids: 0 is the sea; atlas features by name, then document countries missing from the atlas.
const countries = [];
const sortedFeatures = [...features].sort((a, b) => (a.properties.name < b.properties.name ? -1 : 1));
for (const f of sortedFeatures) {
  const atlas = f.properties.name;
  countries.push({ id: countries.length + 1, name: atlasToDoc.get(atlas) ?? atlas, atlas, feature: f });
}
for (const name of [...byPower].sort()) {
  const entry = table[name] ?? {};
  if ('atlas' in entry && entry.atlas === null) {
    if (!entry.point) fail(`"${name}" is missing from the atlas and has no point`);
    countries.push({ id: countries.length + 1, name, atlas: null, feature: null, point: entry.point });
  }
}
if (countries.length >= 65535) fail('too many countries for 16-bit ids');

// ------------------------------------------------------------------ raster
const ids = new Uint16Array(WIDTH * HEIGHT);
const toPx = (lon) => ((lon + 180) / 360) * WIDTH;
const toPy = (lat) => ((90 - lat) / 180) * HEIGHT;

// Rings are spherical: make each ring's longitudes continuous, close rings that go round a
// pole through that pole, and fill the copies shifted by a whole turn so that nothing that
// crosses the date line paints bands across the map.
function unwrapRing(ring) {
  const out = [];
  let prev = null;
  let shift = 0;
  for (const [lon, lat] of ring) {
    if (prev !== null) {
      const d = lon + shift - prev;
      if (d > 180) shift -= 360;
      else if (d < -180) shift += 360;
    }
    prev = lon + shift;
    out.push([prev, lat]);
  }
  const net = out[out.length - 1][0] - out[0][0];
  if (Math.abs(net) > 180) {
    const meanLat = out.reduce((s, p) => s + p[1], 0) / out.length;
    const pole = meanLat < 0 ? -90 : 90;
    out.push([out[out.length - 1][0], pole], [out[0][0], pole], out[0]);
  }
  return out;
}

function polygonsOf(geometry) {
  if (!geometry) return [];
  if (geometry.type === 'Polygon') return [geometry.coordinates];
  if (geometry.type === 'MultiPolygon') return geometry.coordinates;
  return [];
}

function fillPolygon(rings, id) {
  const edges = [];
  let minY = Infinity;
  let maxY = -Infinity;
  for (const ring of rings) {
    const pts = unwrapRing(ring).map(([lon, lat]) => [toPx(lon), toPy(lat)]);
    const xs = pts.map((p) => p[0]);
    const lo = Math.min(...xs);
    const hi = Math.max(...xs);
    for (const shift of [-WIDTH, 0, WIDTH]) {
      if (hi + shift < 0 || lo + shift > WIDTH) continue;
      for (let i = 0; i + 1 < pts.length; ++i) {
        const [x0, y0] = pts[i];
        const [x1, y1] = pts[i + 1];
        if (y0 === y1) continue;
        edges.push([x0 + shift, y0, x1 + shift, y1]);
        minY = Math.min(minY, y0, y1);
        maxY = Math.max(maxY, y0, y1);
      }
    }
  }
  const yStart = Math.max(0, Math.floor(minY));
  const yEnd = Math.min(HEIGHT - 1, Math.ceil(maxY));
  const crossings = [];
  for (let y = yStart; y <= yEnd; ++y) {
    const yc = y + 0.5;
    crossings.length = 0;
    for (const [x0, y0, x1, y1] of edges) {
      if ((y0 <= yc && yc < y1) || (y1 <= yc && yc < y0)) crossings.push(x0 + ((yc - y0) / (y1 - y0)) * (x1 - x0));
    }
    crossings.sort((a, b) => a - b);
    for (let k = 0; k + 1 < crossings.length; k += 2) {
      const xa = Math.max(0, Math.ceil(crossings[k] - 0.5));
      const xb = Math.min(WIDTH - 1, Math.ceil(crossings[k + 1] - 0.5) - 1);
      for (let x = xa; x <= xb; ++x) ids[y * WIDTH + x] = id;
    }
  }
}

// Planar area on the sphere (steradians, roughly) to paint large countries first and small
// ones over them (enclaves stay visible).
function roughArea(f) {
  let a = 0;
  for (const rings of polygonsOf(f.geometry)) {
    const ring = unwrapRing(rings[0]);
    let s = 0;
    for (let i = 0; i + 1 < ring.length; ++i) {
      const [x0, y0] = ring[i];
      const [x1, y1] = ring[i + 1];
      s += (x0 * y1 - x1 * y0) * Math.cos((((y0 + y1) / 2) * Math.PI) / 180);
    }
    a += Math.abs(s) / 2;
  }
  return a;
}
const paintOrder = countries.filter((c) => c.feature).map((c) => ({ c, area: roughArea(c.feature) }));
paintOrder.sort((a, b) => b.area - a.area || a.c.id - b.c.id);
for (const { c } of paintOrder) {
  for (const rings of polygonsOf(c.feature.geometry)) fillPolygon(rings, c.id);
}

// ------------------------------------------------------------------ representative points
// Distance (in equator pixels, x scaled by the cosine of the latitude) from each pixel to the
// nearest pixel of another id; a country's point is its farthest pixel from any border, which
// lies inside its own largest piece.
const dist = new Float32Array(WIDTH * HEIGHT).fill(1e9);
const rowW = new Float32Array(HEIGHT);
for (let y = 0; y < HEIGHT; ++y) rowW[y] = Math.max(0.02, Math.cos(((90 - ((y + 0.5) * 180) / HEIGHT) * Math.PI) / 180));
function relax(y, x, dy, dx) {
  const p = y * WIDTH + x;
  const ny = y + dy;
  const nx = x + dx;
  const w = dx === 0 ? 1 : dy === 0 ? rowW[y] : Math.hypot(rowW[y], 1);
  if (ny < 0 || ny >= HEIGHT) {
    if (dist[p] > w) dist[p] = w;
    return;
  }
  if (nx < 0 || nx >= WIDTH) return;
  const q = ny * WIDTH + nx;
  const cand = ids[q] !== ids[p] ? w : dist[q] + w;
  if (cand < dist[p]) dist[p] = cand;
}
for (let y = 0; y < HEIGHT; ++y) {
  for (let x = 0; x < WIDTH; ++x) {
    relax(y, x, 0, -1);
    relax(y, x, -1, -1);
    relax(y, x, -1, 0);
    relax(y, x, -1, 1);
  }
}
for (let y = HEIGHT - 1; y >= 0; --y) {
  for (let x = WIDTH - 1; x >= 0; --x) {
    relax(y, x, 0, 1);
    relax(y, x, 1, 1);
    relax(y, x, 1, 0);
    relax(y, x, 1, -1);
  }
}
const best = new Map();
const pixels = new Map();
const solidAngle = new Map();
for (let y = 0; y < HEIGHT; ++y) {
  for (let x = 0; x < WIDTH; ++x) {
    const p = y * WIDTH + x;
    const id = ids[p];
    if (id === 0) continue;
    pixels.set(id, (pixels.get(id) ?? 0) + 1);
    solidAngle.set(id, (solidAngle.get(id) ?? 0) + rowW[y]);
    const b = best.get(id);
    if (!b || dist[p] > b.d) best.set(id, { d: dist[p], x, y });
  }
}

const round = (v, digits) => Number(v.toFixed(digits));
const direction = (lat, lon) => {
  const la = (lat * Math.PI) / 180;
  const lo = (lon * Math.PI) / 180;
  return [Math.cos(la) * Math.sin(lo), Math.sin(la), Math.cos(la) * Math.cos(lo)];
};

const records = [];
for (const c of countries) {
  const count = pixels.get(c.id) ?? 0;
  let lat;
  let lon;
  const b = best.get(c.id);
  if (b) {
    lon = -180 + ((b.x + 0.5) * 360) / WIDTH;
    lat = 90 - ((b.y + 0.5) * 180) / HEIGHT;
  } else if (c.point) {
    [lat, lon] = c.point;
  } else if (c.feature && atlasToDoc.has(c.atlas)) {
    // Too small to own a pixel: the middle of its largest ring's vertices.
    const rings = polygonsOf(c.feature.geometry).map((r) => unwrapRing(r[0]));
    rings.sort((a, b) => b.length - a.length);
    const ring = rings[0];
    lon = ring.reduce((s, p) => s + p[0], 0) / ring.length;
    lat = ring.reduce((s, p) => s + p[1], 0) / ring.length;
    lon = ((lon + 540) % 360) - 180;
  } else {
    // An atlas piece that every larger neighbour painted over: nothing to show.
    continue;
  }
  const steradians = ((solidAngle.get(c.id) ?? 0) * 2 * Math.PI * Math.PI) / (WIDTH * HEIGHT);
  const power = byPower.indexOf(c.name);
  const flagCode = byPower.includes(c.name) ? (table[c.name]?.flag ?? flagByName.get(c.name)) : undefined;
  if (byPower.includes(c.name) && !flagCode) fail(`no flag-icons code for "${c.name}"`);
  records.push({
    id: c.id,
    name: c.name,
    atlas: c.atlas,
    power,
    lat: round(lat, 4),
    lon: round(lon, 4),
    pixels: count,
    markerPick: power >= 0 && count < MARKER_PICK_PIXELS,
    angularRadius: round(Math.sqrt(steradians / Math.PI), 5),
    flag: flagCode ? `flags/${flagCode}.png` : '',
  });
}

// ------------------------------------------------------------------ checks
const byName = new Map(records.map((r) => [r.name, r]));
for (const name of byPower) {
  const r = byName.get(name);
  if (!r) fail(`document country "${name}" has neither pixels nor a marker`);
  if (!r.markerPick) {
    const x = Math.floor(((r.lon + 180) / 360) * WIDTH);
    const y = Math.floor(((90 - r.lat) / 180) * HEIGHT);
    if (ids[y * WIDTH + x] !== r.id) fail(`"${name}": its point does not lie on its own pixels`);
  }
}
const viewpoints = [];
for (let i = 0; i < Math.min(TARGETS, byPower.length); ++i) {
  const r = byName.get(byPower[i]);
  if (!r) fail(`target ${i} "${byPower[i]}" has no viewpoint`);
  // Close enough to fill the view with a small country, far enough to see a large one whole.
  const distance = GLOBE_RADIUS + Math.min(5.0, Math.max(2.3, 2.0 + r.angularRadius * GLOBE_RADIUS * 4.0));
  const d = direction(r.lat, r.lon);
  viewpoints.push({ targetCountry: r.name, position: d.map((v) => round(v * distance, 4)) });
}
if (viewpoints.length !== TARGETS) fail(`${viewpoints.length} viewpoints, ${TARGETS} expected`);

// ------------------------------------------------------------------ output
fs.mkdirSync(path.join(outDir, 'flags'), { recursive: true });

function crc32(buf) {
  let c;
  const t = crc32.table ?? (crc32.table = Array.from({ length: 256 }, (_, n) => {
    c = n;
    for (let k = 0; k < 8; ++k) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
    return c >>> 0;
  }));
  let crc = 0xffffffff;
  for (const b of buf) crc = t[(crc ^ b) & 0xff] ^ (crc >>> 8);
  return (crc ^ 0xffffffff) >>> 0;
}
function chunk(type, data) {
  const len = Buffer.alloc(4);
  len.writeUInt32BE(data.length);
  const td = Buffer.concat([Buffer.from(type, 'ascii'), data]);
  const crc = Buffer.alloc(4);
  crc.writeUInt32BE(crc32(td));
  return Buffer.concat([len, td, crc]);
}
function writeIdPng(file) {
  // 8-bit RGB, every row with the "Sub" filter: runs of one id become zeros.
  const stride = WIDTH * 3 + 1;
  const raw = Buffer.alloc(stride * HEIGHT);
  for (let y = 0; y < HEIGHT; ++y) {
    raw[y * stride] = 1;
    let pr = 0;
    let pg = 0;
    for (let x = 0; x < WIDTH; ++x) {
      const id = ids[y * WIDTH + x];
      const r = id & 255;
      const g = id >> 8;
      const o = y * stride + 1 + x * 3;
      raw[o] = (r - pr) & 255;
      raw[o + 1] = (g - pg) & 255;
      raw[o + 2] = 0;
      pr = r;
      pg = g;
    }
  }
  const ihdr = Buffer.alloc(13);
  ihdr.writeUInt32BE(WIDTH, 0);
  ihdr.writeUInt32BE(HEIGHT, 4);
  ihdr[8] = 8;
  ihdr[9] = 2;
  const png = Buffer.concat([
    Buffer.from([137, 80, 78, 71, 13, 10, 26, 10]),
    chunk('IHDR', ihdr),
    chunk('IDAT', zlib.deflateSync(raw, { level: 9 })),
    chunk('IEND', Buffer.alloc(0)),
  ]);
  fs.writeFileSync(file, png);
}
writeIdPng(path.join(outDir, 'country_ids.png'));

const flagDir = path.join(here, 'node_modules/flag-icons/flags/4x3');
const written = new Set();
for (const r of records) {
  if (!r.flag || written.has(r.flag)) continue;
  written.add(r.flag);
  const code = path.basename(r.flag, '.png');
  execFileSync('rsvg-convert', ['-w', `${FLAG_W}`, '-h', `${FLAG_H}`, '-o', path.join(outDir, r.flag),
    path.join(flagDir, `${code}.svg`)]);
}

const out = {
  source: 'world-atlas 2.0.2 countries-50m (Natural Earth), flag-icons 7.6.0',
  raster: { file: 'country_ids.png', width: WIDTH, height: HEIGHT },
  globeRadius: GLOBE_RADIUS,
  flagSize: [FLAG_W, FLAG_H],
  countries: records,
  viewpoints,
};
fs.writeFileSync(path.join(outDir, 'countries.json'), `${JSON.stringify(out, null, 1)}\n`);
const lic = (p) => fs.readFileSync(path.join(here, 'node_modules', p, 'LICENSE'), 'utf8');
fs.writeFileSync(path.join(outDir, 'LICENSES.md'), [
  '# Licences of the generated globe assets', '',
  'Made by tools/globe/generate.mjs from these packages:', '',
  '- country_ids.png, countries.json: borders from world-atlas 2.0.2 (countries-50m.json), derived from',
  '  Natural Earth (public domain, https://www.naturalearthdata.com/about/terms-of-use/). Package licence:', '',
  '```', lic('world-atlas').trim(), '```', '',
  '- flags/*.png: rasterised from flag-icons 7.6.0 (flags/4x3). Licence:', '',
  '```', lic('flag-icons').trim(), '```', '',
].join('\n'));
const markers = records.filter((r) => r.markerPick).map((r) => r.name);
console.log(`generate: ${records.length} countries, ${written.size} flags, ${viewpoints.length} viewpoints; ` +
  `picked by marker: ${markers.join(', ')}`);

if (checking) {
  const list = (dir) => fs.readdirSync(dir, { recursive: true }).filter((f) => fs.statSync(path.join(dir, f)).isFile()).sort();
  const made = list(outDir);
  const kept = list(committedDir);
  const differ = [...new Set([...made, ...kept])].filter((f) => !made.includes(f) || !kept.includes(f) ||
    !fs.readFileSync(path.join(outDir, f)).equals(fs.readFileSync(path.join(committedDir, f))));
  fs.rmSync(outDir, { recursive: true, force: true });
  if (differ.length) fail(`committed assets differ from a fresh build: ${differ.slice(0, 10).join(', ')}`);
  console.log('generate: committed assets are up to date');
}
