// Sound on HTMLAudioElement channels: music, voice and effects. Each channel plays one sound at
// a time (a new voice stops the previous one). A file that cannot be played only gives a warning.
import { h } from './dom.js';

let muted = false;
const live = new Set();

/** Mutes or unmutes every sound of the player (the shell's sound button). */
export function setMuted(m) {
  muted = !!m;
  for (const a of live) a.muted = muted;
}
export const isMuted = () => muted;

function warn(url, err) {
  console.warn('Sound not played:', url, err?.name || '');
}

/**
 * A set of channels. `url(ref)` resolves a book reference.
 * play(ref, channel = 'voice', {loop, volume}) → the HTMLAudioElement (null when ref is empty);
 * stop(channel?) stops one channel or all; button(ref, label) → a native play/stop button.
 */
export function makeAudio(url) {
  const channels = new Map();

  function stop(channel) {
    const names = channel ? [channel] : [...channels.keys()];
    for (const n of names) {
      const a = channels.get(n);
      if (!a) continue;
      channels.delete(n);
      a.pause();
      live.delete(a);
      a.dispatchEvent(new Event('zkstop'));
    }
  }

  function play(ref, channel = 'voice', opts = {}) {
    const src = String(ref ?? '').trim() ? url(ref) : '';
    if (!src) return null;
    stop(channel);
    const a = new Audio();
    a.preload = 'auto';
    a.loop = !!opts.loop;
    if (opts.volume != null) a.volume = Math.max(0, Math.min(1, opts.volume));
    a.muted = muted;
    a.addEventListener('error', () => {
      warn(src, a.error);
      if (channels.get(channel) === a) stop(channel);
    });
    a.addEventListener('ended', () => {
      if (channels.get(channel) === a && !a.loop) stop(channel);
    });
    a.src = src;
    channels.set(channel, a);
    live.add(a);
    const p = a.play();
    p?.catch?.((e) => { if (e && e.name !== 'AbortError') warn(src, e); });
    return a;
  }

  /** A native button that plays the sound, or stops it while it plays (aria-pressed). */
  function button(ref, label, channel = 'voice') {
    let current = null;
    // The icon shows what a press does: ▶ plays, ■ stops.
    const show = (playing) => {
      b.setAttribute('aria-pressed', playing);
      b.firstChild.textContent = playing ? '\u25A0' : '\u25B6';
    };
    const b = h('button', {
      type: 'button', class: 'zk-sound', 'aria-pressed': 'false', 'aria-label': !label && '\u25B6',
      onclick: () => {
        if (current) return stop(channel);
        const a = play(ref, channel);
        if (!a) return;
        current = a;
        show(true);
        a.addEventListener('zkstop', () => {
          current = null;
          show(false);
        });
      },
    }, h('span', { 'aria-hidden': 'true', class: 'zk-sound-icon' }, '\u25B6'), h('span', { class: 'zk-sound-label' }, label || ''));
    return b;
  }

  return { play, stop, button, playing: (channel = 'voice') => channels.get(channel) || null };
}
