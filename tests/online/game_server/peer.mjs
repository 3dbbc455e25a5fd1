// A game server for the client's tests, on loopback: `node peer.mjs CASE [PORT] [KEY CERT]`.
// It prints "port N" once it listens, then a line for each thing that it is sent (and "pong" for each answer to its
// pings), and plays the named case.
import { readFileSync } from "node:fs";
import { createServer as createPlainServer } from "node:http";
import { createServer as createSecureServer } from "node:https";
import { createServer as createTcpServer } from "node:net";
import { Server } from "socket.io";

const [caseName, port = "0", keyFile, certFile] = process.argv.slice(2);
const say = (...words) => process.stdout.write(words.join(" ") + "\n");
// The test that reads these lines may be gone: then so is the server.
process.stdout.on("error", () => process.exit(0));

const profile = { VId: "v-1001", DisplayName: "Robin", DataVersion: 7, Verified: true };
const reply = (name, status, fields = {}) => ({ Status: status, Msg: "", Body: null, Error: null, Name: name,
                                                Log: false, Route: "msg", ...fields });
const failure = (code, message, clearData = false) =>
  reply("MOBILE_LOGIN_REQUEST", 0, { Error: { Error: code, ErrorMessage: message, ClearData: clearData,
                                              ErrorDetails: null, CustomData: null } });

// What the server answers to a login, by case; the others below play out in full.
const logins = {
  login_ok: () => reply("MOBILE_LOGIN_REQUEST", 1, { Body: profile }),
  unknown_source: () => failure(2, "unknown source"),
  banned: () => failure(1002, "This account is closed."),
  banned_clear: () => failure(1002, "This account is closed.", true),
  multi_device: () => failure(1003, "elsewhere"),
  check_internet: () => failure(1005, "offline"),
  update_required: () => failure(1008, "too old"),
  server_down: () => failure(-1, "down"),
  other_error: () => failure(1001, "This build is not known."),
  other_silent: () => failure(1001, ""),
  error_null: () => reply("MOBILE_LOGIN_REQUEST", 2),
  error_absent: () => { const answer = reply("MOBILE_LOGIN_REQUEST", 0); delete answer.Error; return answer; },
  // A success whose body is no profile.
  no_profile_null: () => reply("MOBILE_LOGIN_REQUEST", 1, { Body: null }),
  no_profile_text: () => reply("MOBILE_LOGIN_REQUEST", 1, { Body: "welcome" }),
  no_profile_empty: () => reply("MOBILE_LOGIN_REQUEST", 1, { Body: {} }),
};

const cases = {
  ...Object.fromEntries(Object.entries(logins).map(([name, answer]) => [name, (socket) => {
    socket.on("msg", (envelope, acknowledge) => {
      say("got", envelope.Name, JSON.stringify(envelope));
      acknowledge(answer());
    });
  }])),
  // Answers nothing, so that a request is still open when the server goes.
  hold: (socket) => socket.on("msg", (envelope) => say("got", envelope.Name)),
  // Logs in, and answers nothing else.
  login_then_hold: (socket) => socket.on("msg", (envelope, acknowledge) => {
    say("got", envelope.Name);
    if (envelope.Name === "MOBILE_LOGIN_REQUEST") acknowledge(reply(envelope.Name, 1, { Body: profile }));
  }),
  // Acknowledges with no argument at all.
  empty_ack: (socket) => socket.on("msg", (envelope, acknowledge) => {
    say("got", envelope.Name);
    acknowledge();
  }),
  // Logs in, then pushes a broken message before the three that the client reads.
  pushes: (socket) => socket.on("msg", (envelope, acknowledge) => {
    say("got", envelope.Name);
    acknowledge(reply("MOBILE_LOGIN_REQUEST", 1, { Body: profile }));
    socket.emit("msgAsync", "not a reply");
    socket.emit("msgAsync", reply("REMOTECONFIG_RESPONSE", 1, { Body: { Data: { speed: "fast" } } }));
    socket.emit("msgAsync", reply("DATA_CHANGED_RESPONSE", 1, { Body: { DataVersion: 9, Message: "changed" } }));
    socket.emit("msgAsync", reply("ON_USER_LOGIN", 1, { Body: { FirstLoginToDay: true } }));
  }),
  // Logs in, then pushes every kind of garbage, each a message of its own, before one good push.
  garbage: (socket) => socket.on("msg", (envelope, acknowledge) => {
    say("got", envelope.Name);
    acknowledge(reply("MOBILE_LOGIN_REQUEST", 1, { Body: profile }));
    const junk = [7, null, true, [], [1, 2], {}, "x".repeat(100000), Buffer.from([0xff, 0x00, 0xfe]),
      { Name: 5 }, { Name: null, Body: {} }, { ...reply("ON_USER_LOGIN", 1), Body: "yes" },
      reply("ON_USER_LOGIN", 1, { Body: { FirstLoginToDay: "yes" } }), reply("ON_USER_LOGIN", 1, { Body: [] }),
      reply("REMOTECONFIG_RESPONSE", 1, { Body: { Data: 5 } }), reply("REMOTECONFIG_RESPONSE", 1, { Body: null }),
      reply("DATA_CHANGED_RESPONSE", 1, { Body: { DataVersion: "nine", Message: 7 } }),
      reply("DATA_CHANGED_RESPONSE", 1, { Body: { DataVersion: 1e300 } }), reply("NO_SUCH_PUSH", 1, { Body: {} }),
      reply("ON_USER_LOGIN", "one", { Body: { FirstLoginToDay: false } }),
      JSON.parse("[".repeat(500) + "]".repeat(500))];
    for (const message of junk) socket.emit("msgAsync", message);
    socket.emit("msgAsync", "a", "b", "c");
    socket.emit("msgAsync");
    socket.emit("msgAsync", reply("ON_USER_LOGIN", 1, { Body: { FirstLoginToDay: true } }));
  }),
  // Sends back what it is given, on any event.
  echo: (socket) => socket.onAny((event, ...args) => {
    const acknowledge = typeof args.at(-1) === "function" ? args.pop() : null;
    say("got", event, JSON.stringify(args));
    if (acknowledge) acknowledge(...args);
  }),
  // As "echo", with the short time-out of its pings.
  short_ping: (socket) => cases.echo(socket),
  // Ends the client's connection from its side.
  kick: (socket) => setTimeout(() => socket.disconnect(true), 100),
  // Pushes a message just over the client's limit of 4 MiB as soon as a client connects, every time: its text alone
  // is the limit, and the packet's frame adds a few bytes.
  huge: (socket) => socket.emit("msgAsync", "x".repeat(4 * 1024 * 1024)),
};

// Two cases turn the client away before it connects.
const guards = {
  refuse: (socket, next) => next(new Error("not welcome")),
  silent: () => {},
};

// Takes the connection and never says a word, not even to the WebSocket's opening.
function serveMute() {
  const tcp = createTcpServer((connection) => {
    say("connected");
    connection.on("error", () => {});
  });
  tcp.listen(Number(port), "127.0.0.1", () => say("port", tcp.address().port));
}

// The server pings 0.3 s after each answer and drops a client that has not answered within the time-out; the client
// gives up on a server that has sent nothing for the interval and the time-out together. Only the case whose test
// measures that wait keeps it short. In every other the time-out lies far beyond any wait of its test, so that a
// loaded machine, slow to answer or to carry a message, never ends a connection that the test means to keep.
const pingTimeout = caseName === "short_ping" ? 1000 : 120_000;

function serveSocketIo() {
  const options = keyFile ? { key: readFileSync(keyFile), cert: readFileSync(certFile) } : {};
  const web = keyFile ? createSecureServer(options) : createPlainServer();
  const io = new Server(web, { transports: ["websocket"], pingInterval: 300, pingTimeout });
  if (guards[caseName]) io.use(guards[caseName]);
  io.on("connection", (socket) => {
    say("connected");
    socket.conn.on("heartbeat", () => say("pong"));
    socket.on("disconnect", (reason) => say("disconnected", reason));
    cases[caseName]?.(socket);
  });
  web.listen(Number(port), "127.0.0.1", () => say("port", web.address().port));
}

if (caseName === "mute") {
  serveMute();
} else {
  serveSocketIo();
}
process.on("SIGTERM", () => process.exit(0));
// A test that dies leaves no server behind.
const parent = process.ppid;
setInterval(() => process.ppid !== parent && process.exit(0), 500).unref();
