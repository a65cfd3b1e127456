// scormzuk.js: reports the reader's progress and score to a SCORM 1.2 LMS.
// The book player on this page (element "objzuk") calls zuk_sc and answers zuk_dat.

var zuk_API = null;
var zuk_inicio = null;
var zuk_xogador = null;
var zuk_atopado = false;
var zuk_estado = [];
var zuk_intentos = [];
var zuk_paxinas = 0;
var zuk_actividades = 0;
var zuk_correctas = 0;
var zuk_final = false;
var zuk_maximo = 100;
var zuk_intento = 0;

function zuk_dous(n) {
  return (n < 10 ? "0" : "") + n;
}

function tempo_total() {
  var s = Math.floor((new Date().getTime() - zuk_inicio.getTime()) / 1000);
  var h = Math.floor(s / 3600);
  var m = Math.floor((s % 3600) / 60);
  s = s % 60;
  var hh = String(h);
  if (h < 1000) {
    while (hh.length < 4) hh = "0" + hh;
  }
  return hh + ":" + zuk_dous(m) + ":" + zuk_dous(s);
}

function findAPI(win) {
  try {
    if (win.API != null) return win.API;
  } catch (e) {}
  try {
    for (var i = 0; i < win.frames.length; i++) {
      try {
        if (win.frames[i].API != null) return win.frames[i].API;
      } catch (e) {}
    }
  } catch (e) {}
  return null;
}

function zuk_getAPI() {
  var api = null;
  for (var i = 0; i < 500 && api == null; i++) {
    api = findAPI(window);
    if (api == null && window.parent != null) api = findAPI(window.parent);
    if (api == null && window.top != null) api = findAPI(window.top);
    if (api == null && window.opener != null && !window.opener.closed) api = findAPI(window.opener);
  }
  if (api == null) {
    window.status = "X API";
  } else {
    zuk_API = api;
    window.status = "v API SCORM";
    zuk_atopado = true;
  }
}

function zuk_pon(nome, valor) {
  zuk_API.LMSSetValue(nome, String(valor));
}

function iniscorm() {
  zuk_inicio = new Date();
  zuk_getAPI();
  if (!zuk_atopado) return;
  zuk_API.LMSInitialize("");
  if (zuk_API.LMSGetValue("cmi.core.lesson_status") == "not attempted") {
    zuk_pon("cmi.core.lesson_status", "incomplete");
  }
  var max = zuk_API.LMSGetValue("cmi.core.score.max");
  zuk_maximo = max == null || max === "" ? 100 : Number(max);
}

function zuk_interaccion(n, campo, valor) {
  zuk_pon("cmi.interactions." + n + "." + campo, valor);
}

function zuk_sc(variable, valor) {
  if (!zuk_atopado) return;
  var v = Number(valor);
  var n = v - 1;
  if (variable == "totalp") {
    zuk_xogador = document.getElementById("objzuk");
    zuk_paxinas = v;
    zuk_actividades = Number(zuk_xogador.zuk_dat("get", "total_activ"));
    for (var t = 0; t < zuk_paxinas; t++) {
      zuk_estado[t] = "0";
      zuk_intentos[t] = 0;
      zuk_interaccion(t, "id", "Pagina" + (t + 1));
      zuk_interaccion(t, "result", "neutral");
      zuk_interaccion(t, "score.raw", 0);
      zuk_interaccion(t, "student_response", "");
    }
    zuk_xogador.zuk_dat("nome_usuario", zuk_API.LMSGetValue("cmi.core.student_name"));
    zuk_intento = String(zuk_API.LMSGetValue("cmi.comments")).split("-").length;
  } else if (variable == "paxina") {
    zuk_estado[n] = "0";
    if (n == zuk_paxinas - 1) zuk_final = true;
  } else if (variable == "avben") {
    zuk_interaccion(n, "id", "Pagina" + v);
    zuk_interaccion(n, "result", "correct");
    if (zuk_estado[n] != "1") {
      zuk_estado[n] = "1";
      zuk_intentos[n] = (zuk_intentos[n] || 0) + 1;
      zuk_interaccion(n, "student_response", "Correcta   | Intentos:" + zuk_intentos[n]);
    }
  } else if (variable == "avmal") {
    if (zuk_estado[n] != "1") {
      zuk_interaccion(n, "id", "Pagina" + v);
      zuk_interaccion(n, "result", "wrong");
      zuk_estado[n] = "2";
      zuk_intentos[n] = (zuk_intentos[n] || 0) + 1;
      zuk_interaccion(n, "student_response", "Incorrecta   | Intentos:" + zuk_intentos[n]);
    }
  }
  if (zuk_xogador != null) zuk_correctas = Number(zuk_xogador.zuk_dat("get", "total_ben"));
}

function salir() {
  if (!zuk_atopado) return;
  zuk_pon("cmi.core.session_time", tempo_total());
  var nota = zuk_actividades > 0 ? Math.round((zuk_correctas * zuk_maximo) / zuk_actividades) : 0;
  if (zuk_final) {
    zuk_pon("cmi.core.lesson_status", "completed");
    zuk_pon("cmi.comments", "[" + zuk_intento + "] Completado con " + nota + " sobre " + zuk_maximo + " - ");
  } else {
    zuk_pon("cmi.core.lesson_status", "incomplete");
    zuk_pon("cmi.comments", "[" + zuk_intento + "] No completado" + " - ");
  }
  zuk_pon("cmi.core.score.raw", nota);
  zuk_pon("cmi.core.score.max", zuk_maximo);
  zuk_API.LMSFinish("");
  zuk_atopado = false;
}

window.onload = iniscorm;
window.onunload = salir;
window.onbeforeunload = salir;
