// scormzuk.js: reports the pupil's progress, answers and score to the learning platform through
// its SCORM run-time (1.2, or 2004 when the package is a SCORM 2004 one), and gives the progress
// back to the player on the next visit. The book player on this page (element "objzuk") calls
// zuk_sc and answers zuk_dat.
//
// Nothing waits for the page to be closed: every checked page and every page change is written
// and committed when it happens; the time and the status are written again when the page is
// hidden or left, and the session ends on pagehide or unload.

var zuk_versionscorm = "1.2";
var zuk_2004 = zuk_versionscorm == "2004";

var zuk_API = null;
var zuk_inicio = null;
var zuk_xogador = null;
var zuk_atopado = false;
var zuk_estado = []; // by page: "0" not answered, "1" right, "2" wrong
var zuk_intentos = []; // by page: tries until first right
var zuk_vista = []; // by page: when it was last shown, for the latency
var zuk_paxinas = 0;
var zuk_actividades = 0;
var zuk_correctas = 0;
var zuk_final = false; // the last page has been reached
var zuk_maximo = 100;
var zuk_intento = 0;
var zuk_mestria = null; // the platform's pass mark as a fraction 0..1, or null
var zuk_paxina = 1; // the page shown
var zuk_vistas = 0; // pages seen, for the progress measure
var zuk_comentario = 0; // 2004: the index of this session's comment

// The longest response each version takes.
var zuk_longresposta = zuk_2004 ? 250 : 255;

function zuk_dous(n) {
  return (n < 10 ? "0" : "") + n;
}

function zuk_segundos() {
  return Math.floor((new Date().getTime() - zuk_inicio.getTime()) / 1000);
}

// A time span in seconds as SCORM 1.2 writes it (HHHH:MM:SS) or as 2004 does (PT#H#M#S).
function zuk_duracion(s) {
  var h = Math.floor(s / 3600);
  var m = Math.floor((s % 3600) / 60);
  s = s % 60;
  if (zuk_2004) return "PT" + h + "H" + m + "M" + s + "S";
  var hh = String(h);
  while (hh.length < 4) hh = "0" + hh;
  return hh + ":" + zuk_dous(m) + ":" + zuk_dous(s);
}

function tempo_total() {
  return zuk_duracion(zuk_segundos());
}

// The time of day (1.2) or the date and time (2004) now.
function zuk_agora() {
  var d = new Date();
  var hora = zuk_dous(d.getHours()) + ":" + zuk_dous(d.getMinutes()) + ":" + zuk_dous(d.getSeconds());
  if (!zuk_2004) return hora;
  return d.getFullYear() + "-" + zuk_dous(d.getMonth() + 1) + "-" + zuk_dous(d.getDate()) + "T" + hora;
}

// The run-time of this version in `win`, its parents or its opener's.
function findAPI(win) {
  var nome = zuk_2004 ? "API_1484_11" : "API";
  for (var i = 0; win != null && i < 500; i++) {
    try {
      if (win[nome] != null) return win[nome];
    } catch (e) {}
    try {
      if (win.parent == null || win.parent == win) break;
    } catch (e) {
      break;
    }
    win = win.parent;
  }
  return null;
}

function zuk_getAPI() {
  var api = findAPI(window);
  try {
    if (api == null && window.opener != null && !window.opener.closed) api = findAPI(window.opener);
  } catch (e) {}
  if (api == null) {
    window.status = "X API";
  } else {
    zuk_API = api;
    window.status = "v API SCORM";
    zuk_atopado = true;
  }
}

function zuk_le(nome) {
  var v = zuk_2004 ? zuk_API.GetValue(nome) : zuk_API.LMSGetValue(nome);
  return v == null ? "" : String(v);
}

function zuk_pon(nome, valor) {
  if (zuk_2004) zuk_API.SetValue(nome, String(valor));
  else zuk_API.LMSSetValue(nome, String(valor));
}

function zuk_confirmar() {
  if (zuk_2004) zuk_API.Commit("");
  else zuk_API.LMSCommit("");
}

// A player text in the book's language (empty when the player has none).
function zuk_texto(clave) {
  try {
    return String(zuk_xogador.zuk_dat("texto", clave) || "");
  } catch (e) {
    return "";
  }
}

// ---- The progress kept between visits: "1;PAGE;FINISHED;" then one entry a page, comma-separated:
// "" not answered, TRIES + "b" right, TRIES + "m" wrong. The player writes and reads the same text.

function zuk_progreso() {
  var paxinas = [];
  for (var t = 0; t < zuk_paxinas; t++) {
    var e = zuk_estado[t] == "1" ? "b" : zuk_estado[t] == "2" ? "m" : "";
    paxinas.push(e ? zuk_intentos[t] + e : "");
  }
  while (paxinas.length && paxinas[paxinas.length - 1] === "") paxinas.pop();
  return "1;" + zuk_paxina + ";" + (zuk_final ? 1 : 0) + ";" + paxinas.join(",");
}

function zuk_lerprogreso(texto) {
  var partes = String(texto).split(";");
  if (partes.length != 4 || partes[0] != "1") return false;
  var paxina = Number(partes[1]);
  if (paxina >= 1 && paxina <= zuk_paxinas) zuk_paxina = paxina;
  zuk_final = partes[2] == "1";
  var paxinas = partes[3] ? partes[3].split(",") : [];
  for (var t = 0; t < paxinas.length && t < zuk_paxinas; t++) {
    var m = /^(\d+)([bm])$/.exec(paxinas[t]);
    if (!m) continue;
    zuk_intentos[t] = Number(m[1]);
    zuk_estado[t] = m[2] == "b" ? "1" : "2";
    // An answered page was seen; the time it is shown again sets its latency.
    if (!zuk_vista[t]) zuk_vistas++;
    zuk_vista[t] = 1;
  }
  return true;
}

// ---- Writing to the platform

function zuk_interaccion(n, campo, valor) {
  zuk_pon("cmi.interactions." + n + "." + campo, valor);
}

function zuk_nota() {
  return zuk_actividades > 0 ? Math.round((zuk_correctas * zuk_maximo) / zuk_actividades) : 0;
}

// "passed"/"failed" against the platform's pass mark once the book is finished, else
// "completed"/"incomplete".
function zuk_resultado() {
  if (!zuk_final) return "incomplete";
  if (zuk_mestria == null) return "completed";
  var fraccion = zuk_actividades > 0 ? zuk_correctas / zuk_actividades : 1;
  return fraccion >= zuk_mestria ? "passed" : "failed";
}

// Score, status, place and progress; then the platform keeps them.
function zuk_escribir() {
  var nota = zuk_nota();
  var resultado = zuk_resultado();
  if (zuk_2004) {
    zuk_pon("cmi.completion_status", zuk_final ? "completed" : "incomplete");
    zuk_pon("cmi.success_status", resultado == "passed" || resultado == "failed" ? resultado : "unknown");
    zuk_pon("cmi.score.min", 0);
    zuk_pon("cmi.score.max", zuk_maximo);
    zuk_pon("cmi.score.raw", nota);
    zuk_pon("cmi.score.scaled", zuk_actividades > 0 ? Math.round((zuk_correctas * 10000) / zuk_actividades) / 10000 : 0);
    var medida = zuk_final || zuk_paxinas == 0 ? 1 : Math.round((zuk_vistas * 10000) / zuk_paxinas) / 10000;
    zuk_pon("cmi.progress_measure", medida);
    zuk_pon("cmi.location", zuk_paxina);
    zuk_pon("cmi.exit", "suspend");
  } else {
    zuk_pon("cmi.core.lesson_status", resultado);
    zuk_pon("cmi.core.score.min", 0);
    zuk_pon("cmi.core.score.max", zuk_maximo);
    zuk_pon("cmi.core.score.raw", nota);
    zuk_pon("cmi.core.lesson_location", zuk_paxina);
    zuk_pon("cmi.core.exit", "suspend");
  }
  zuk_pon("cmi.suspend_data", zuk_progreso());
  zuk_pon(zuk_2004 ? "cmi.session_time" : "cmi.core.session_time", tempo_total());
}

// The comment for the teacher: attempt, finished or not, and the score.
function zuk_comentar() {
  var nota = zuk_nota();
  var texto = zuk_final ? zuk_texto("scormDone") : zuk_texto("scormNotDone");
  if (texto) texto = texto.split("{n}").join(nota).split("{m}").join(zuk_maximo);
  else texto = zuk_final ? "Completado con " + nota + " sobre " + zuk_maximo : "No completado";
  texto = "[" + zuk_intento + "] " + texto + " - ";
  if (zuk_2004) {
    zuk_pon("cmi.comments_from_learner." + zuk_comentario + ".comment", texto);
    zuk_pon("cmi.comments_from_learner." + zuk_comentario + ".timestamp", zuk_agora());
  } else {
    zuk_pon("cmi.comments", texto);
  }
}

function iniscorm() {
  zuk_inicio = new Date();
  zuk_getAPI();
  if (!zuk_atopado) return;
  if (zuk_2004) {
    zuk_API.Initialize("");
    if (zuk_le("cmi.completion_status") == "not attempted") zuk_pon("cmi.completion_status", "incomplete");
    // A platform without a pass mark answers "not initialized" here, which is how 2004 says "none".
    var paso = zuk_le("cmi.scaled_passing_score");
    zuk_mestria = paso === "" ? null : Math.max(0, Number(paso));
    zuk_comentario = Number(zuk_le("cmi.comments_from_learner._count")) || 0;
    zuk_intento = zuk_comentario + 1;
  } else {
    zuk_API.LMSInitialize("");
    if (zuk_le("cmi.core.lesson_status") == "not attempted") zuk_pon("cmi.core.lesson_status", "incomplete");
    var max = zuk_le("cmi.core.score.max");
    zuk_maximo = max === "" || !(Number(max) > 0) ? 100 : Number(max);
    var mestria = zuk_le("cmi.student_data.mastery_score");
    zuk_mestria = mestria === "" ? null : Number(mestria) / 100;
    zuk_intento = zuk_le("cmi.comments").split("-").length;
  }
}

// The pupil's answer to page n, as the player gives it, made fit for the platform.
function zuk_resposta(n, ben) {
  var r = "";
  try {
    r = String(zuk_xogador.zuk_dat("resposta", n + 1) || "");
  } catch (e) {}
  r = r.replace(/\s+/g, " ").replace(/^[\s{]+/, "").trim();
  var tipo = r ? "fill-in" : zuk_2004 ? "other" : "";
  if (!r) r = zuk_texto(ben ? "right" : "wrong") || (ben ? "Correcta" : "Incorrecta");
  if (r.length > zuk_longresposta) r = r.substring(0, zuk_longresposta);
  return { tipo: tipo, texto: r };
}

// Writes page n's interaction after a check (ben: right).
function zuk_rexistrar(n, ben) {
  var r = zuk_resposta(n, ben);
  zuk_interaccion(n, "id", "Pagina" + (n + 1));
  if (r.tipo) zuk_interaccion(n, "type", r.tipo);
  zuk_interaccion(n, zuk_2004 ? "learner_response" : "student_response", r.texto);
  zuk_interaccion(n, "result", ben ? "correct" : zuk_2004 ? "incorrect" : "wrong");
  zuk_interaccion(n, zuk_2004 ? "timestamp" : "time", zuk_agora());
  var desde = zuk_vista[n] || zuk_inicio.getTime();
  zuk_interaccion(n, "latency", zuk_duracion(Math.floor((new Date().getTime() - desde) / 1000)));
}

function zuk_sc(variable, valor) {
  if (!zuk_atopado) return;
  var v = Number(valor);
  var n = v - 1;
  if (zuk_xogador == null) zuk_xogador = document.getElementById("objzuk");
  if (variable == "totalp") {
    zuk_paxinas = v;
    zuk_actividades = Number(zuk_xogador.zuk_dat("get", "total_activ"));
    for (var t = 0; t < zuk_paxinas; t++) {
      zuk_estado[t] = "0";
      zuk_intentos[t] = 0;
    }
    var entrada = zuk_le(zuk_2004 ? "cmi.entry" : "cmi.core.entry");
    var progreso = entrada == "resume" ? zuk_le("cmi.suspend_data") : "";
    if (!zuk_lerprogreso(progreso)) progreso = "";
    // The interactions are numbered by page: each page's id, and the result it already has.
    for (t = 0; t < zuk_paxinas; t++) {
      zuk_interaccion(t, "id", "Pagina" + (t + 1));
      var feito = zuk_estado[t] == "1" ? "correct" : zuk_estado[t] == "2" ? (zuk_2004 ? "incorrect" : "wrong") : "neutral";
      zuk_interaccion(t, "result", feito);
    }
    zuk_xogador.zuk_dat("nome_usuario", zuk_le(zuk_2004 ? "cmi.learner_name" : "cmi.core.student_name"));
    // The player takes back the progress (an empty text: this is a new attempt). The Flash movie
    // does not know this call.
    try {
      zuk_xogador.zuk_dat("estado", progreso);
    } catch (e) {}
  } else if (variable == "paxina") {
    zuk_paxina = v;
    if (!zuk_vista[n] && n >= 0 && n < zuk_paxinas) zuk_vistas++;
    zuk_vista[n] = new Date().getTime();
    if (n == zuk_paxinas - 1) zuk_final = true;
  } else if (variable == "avben") {
    if (zuk_estado[n] != "1") {
      zuk_estado[n] = "1";
      zuk_intentos[n] = (zuk_intentos[n] || 0) + 1;
      zuk_rexistrar(n, true);
    }
  } else if (variable == "avmal") {
    if (zuk_estado[n] != "1") {
      zuk_estado[n] = "2";
      zuk_intentos[n] = (zuk_intentos[n] || 0) + 1;
      zuk_rexistrar(n, false);
    }
  }
  zuk_correctas = Number(zuk_xogador.zuk_dat("get", "total_ben"));
  zuk_escribir();
  zuk_confirmar();
}

// The page is hidden (another tab, the platform's frame closed): keep everything now.
function zuk_oculta() {
  if (!zuk_atopado || document.visibilityState != "hidden") return;
  zuk_escribir();
  zuk_comentar();
  zuk_confirmar();
}

function salir() {
  if (!zuk_atopado) return;
  zuk_atopado = false;
  zuk_escribir();
  zuk_comentar();
  if (zuk_2004) zuk_API.Terminate("");
  else zuk_API.LMSFinish("");
}

window.onload = iniscorm;
window.onunload = salir;
window.addEventListener("pagehide", salir);
document.addEventListener("visibilitychange", zuk_oculta);
