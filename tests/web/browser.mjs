// The browser test's surroundings: the site served by the game's own server script, Debian's headless
// Chromium (through playwright-core, or started by hand where the test must kill it), and pages on it.
import { chromium } from "playwright-core";
import { spawn } from "node:child_process";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { Game } from "./game.mjs";

export const chromiumPath = process.env.FW_CHROMIUM || "/usr/bin/chromium";
// WebGL comes from the software GPU, as no real one is here; the rest keeps Chromium off the network.
const flags = [
  "--use-angle=swiftshader", "--enable-unsafe-swiftshader", "--ignore-gpu-blocklist", "--disable-quic",
  "--no-first-run", "--disable-background-networking", "--disable-component-update", "--disable-sync",
];

// scripts/serve-web on a free port of 127.0.0.1; resolves to { url, stop }.
export function serve(root, site) {
  const server = spawn("python3", [path.join(root, "scripts", "serve-web"), "--dir", site, "--port", "0"], {
    stdio: ["ignore", "pipe", "inherit"],
  });
  return new Promise((resolve, reject) => {
    server.on("exit", (code) => reject(new Error(`scripts/serve-web exited (${code})`)));
    server.stdout.on("data", (data) => {
      const found = String(data).match(/at (http:\S+)/);
      if (found) resolve({ url: found[1], stop: () => server.kill() });
    });
  });
}

export function launch() {
  return chromium.launch({ executablePath: chromiumPath, headless: true, args: flags });
}

// Chromium started as its own process on a profile folder kept between runs, so the test can kill it
// outright (SIGKILL, no shutdown of any kind) and start it again on the same profile.
export async function launchKillable(profile) {
  const args = ["--headless=new", `--user-data-dir=${profile}`, "--remote-debugging-port=0", "--window-size=1280,720", ...flags];
  if (process.getuid?.() === 0) args.push("--no-sandbox");
  const process_ = spawn(chromiumPath, [...args, "about:blank"], { detached: true, stdio: ["ignore", "ignore", "pipe"] });
  const endpoint = await new Promise((resolve, reject) => {
    let seen = "";
    process_.stderr.on("data", (data) => {
      seen += data;
      const found = seen.match(/DevTools listening on (ws:\S+)/);
      if (found) resolve(found[1]);
    });
    process_.on("exit", (code) => reject(new Error(`chromium exited (${code}): ${seen.slice(-500)}`)));
  });
  const browser = await chromium.connectOverCDP(endpoint);
  return {
    browser,
    kill() {
      // The whole process group: the browser and its renderers, GPU and storage processes.
      try {
        process.kill(-process_.pid, "SIGKILL");
      } catch (error) {
        if (error.code !== "ESRCH") throw error;
      }
      return new Promise((resolve) => (process_.exitCode !== null || process_.signalCode ? resolve() : process_.on("exit", resolve)));
    },
  };
}

export function temporaryProfile() {
  return fs.mkdtempSync(path.join(os.tmpdir(), "fletchwold-profile-"));
}

// A page in a new context: `viewport` { width, height, scale }, touch by default; `init` runs before the
// page's own scripts on every navigation.
export async function openPage(browser, viewport, { touch = true, init = null } = {}) {
  const context = await browser.newContext({
    viewport: { width: viewport.width, height: viewport.height },
    deviceScaleFactor: viewport.scale,
    hasTouch: touch,
    isMobile: touch,
  });
  if (init) await context.addInitScript(init);
  return attach(context, await context.newPage());
}

// The Game of a page, with the page's script errors gathered.
export async function attach(context, page) {
  const errors = [];
  page.on("pageerror", (error) => errors.push(error.message));
  page.on("console", (message) => {
    if (message.type() === "error" && !/favicon/.test(message.text())) errors.push(message.text());
  });
  const cdp = await context.newCDPSession(page);
  return { context, page, cdp, game: new Game(page, cdp), errors };
}
