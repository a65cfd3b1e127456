// A scene: a box of the editor's stage size (600×360 by default) in which pages place things by
// stage pixels. The box is scaled by transform to fit the width it is given, never above 1:1
// unless the book asks for maximising (then it also fits the window's height).
import { h, addStyle } from './dom.js';

addStyle('zk-scene', `
.zk-scene{position:relative;width:100%;overflow:hidden}
.zk-stage{position:absolute;left:0;top:0;transform-origin:0 0;overflow:hidden}
`);

/** makeScene(width, height, maximise) → {el, stage, scale(), fit()}. maximise: bool or () → bool. */
export function makeScene(width = 600, height = 360, maximise = false) {
  const stage = h('div', { class: 'zk-stage', style: { width: width + 'px', height: height + 'px' } });
  // A zero-height ruler reports the width alone, so setting the box's height does not feed back
  // into the observer.
  const ruler = h('div', { 'aria-hidden': 'true', style: { height: '0', width: '100%' } });
  const el = h('div', { class: 'zk-scene' }, ruler, stage);
  let k = 1;
  const big = () => (typeof maximise === 'function' ? !!maximise() : !!maximise);
  el.style.maxWidth = big() ? '' : width + 'px';
  el.style.height = height + 'px';

  function fit() {
    const w = ruler.clientWidth;
    if (!w) return;
    let s = w / width;
    if (big()) {
      el.style.maxWidth = '';
      s = Math.min(s, ((window.innerHeight || height) * 0.8) / height);
    } else {
      el.style.maxWidth = width + 'px';
      s = Math.min(s, 1);
    }
    k = s;
    stage.style.transform = `scale(${s})`;
    el.style.height = height * s + 'px';
  }

  if (typeof ResizeObserver !== 'undefined') new ResizeObserver(() => fit()).observe(ruler);
  return { el, stage, scale: () => k, fit };
}
