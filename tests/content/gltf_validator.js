// Runs the Khronos glTF validator over the payload of every knot's bundle.
// Usage: node gltf_validator.js TOVREL-CONTENT CONTENT-FOLDER
// The validator is an npm package, which ./test installs into the build folder's npm/ and names in NODE_PATH. Without
// it the test is skipped (77).
const {execFileSync} = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');

let validator;
try {
    validator = require('gltf-validator');
} catch (error) {
    console.log('gltf-validator is not installed; skipped');
    process.exit(77);
}

async function main() {
    const [compiler, content] = process.argv.slice(2);
    const knots = path.join(content, 'knots');
    const slugs = fs.readdirSync(knots).filter(slug => fs.existsSync(path.join(knots, slug, 'diagram'))).sort();
    const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'gltf-'));
    let failed = 0;
    try {
        for (const slug of slugs) {
            const file = path.join(folder, slug + '.glb');
            execFileSync(compiler, ['--source', content, 'gltf', slug, file], {stdio: ['ignore', 'ignore', 'inherit']});
            const report = await validator.validateBytes(new Uint8Array(fs.readFileSync(file)));
            // Severity 0 is an error and 1 a warning; infos and hints are advice.
            const issues = report.issues.messages.filter(message => message.severity <= 1);
            for (const issue of issues) console.log(`${slug}: ${issue.code} at ${issue.pointer}: ${issue.message}`);
            if (issues.length) ++failed;
        }
    } finally {
        fs.rmSync(folder, {recursive: true, force: true});
    }
    console.log(`${slugs.length} payloads, ${failed} with errors or warnings`);
    process.exit(failed || !slugs.length ? 1 : 0);
}

main().catch(error => {
    console.error(error);
    process.exit(1);
});
