// Usage: node split-noto.cjs ICONS_JSON FOLDER
// Writes each picture of the set as a drawing of its own, centred on its origin.
const fs = require("fs");
const [source, folder] = process.argv.slice(2);
const set = JSON.parse(fs.readFileSync(source));

fs.rmSync(folder, { recursive: true, force: true });
fs.mkdirSync(folder);
for (const [name, { body, width = set.width, height = set.height }] of Object.entries(set.icons)) {
  const corner = `${-width / 2} ${-height / 2}`;
  fs.writeFileSync(
    `${folder}/${name}.svg`,
    `<svg xmlns="http://www.w3.org/2000/svg" viewBox="${corner} ${width} ${height}">` +
      `<g transform="translate(${corner})">${body}</g></svg>`,
  );
}
