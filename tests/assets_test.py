"""Tests of the asset build, on a few sources of their own."""

import os
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

BUILD = Path(__file__).resolve().parents[1] / "tools" / "assets" / "build.py"
sys.path.insert(0, str(BUILD.parent))

import loops
from mastering import RATE, sox, statistics


def svg(attributes, body=""):
    return f'<svg xmlns="http://www.w3.org/2000/svg" height="8" {attributes}>{body}</svg>'


class SpriteBuild(unittest.TestCase):
    def setUp(self):
        self.root = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.write("palette.json", '{"red": {"fill": "#f00"}, "blue": {"fill": "#00f"}}')

    def write(self, name, text):
        path = self.root / "source" / "sprites" / name
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(text, encoding="utf-8")
        return path

    def build(self, *options):
        """Returns the complaints, which come with a failure and only then."""
        command = [sys.executable, BUILD, self.root / "source", self.root / "out", "--only", "sprites", *options]
        environment = os.environ | {"XDG_CACHE_HOME": str(self.root / "cache")}
        result = subprocess.run(command, env=environment, capture_output=True, text=True, check=False)
        self.assertEqual(result.returncode != 0, result.stderr != "")
        return result.stderr

    def outputs(self):
        return {path.stem: path.stat().st_ino for path in (self.root / "out" / "sprites").iterdir()}

    def test_only_what_changed_is_made_again_and_what_is_gone_is_removed(self):
        self.write("_dot.svg", '<circle r="{r}" fill="{fill}"/>')
        self.write("s_{colour}dot.svg", svg('width="16" data-frames="2" data-mask="none"', '<?include _dot.svg r="3"?>'))
        self.write("_bar.svg", svg('width="{width}"'))
        self.write("bars.series", 's_long _bar.svg width="9"\ns_short _bar.svg width="2"')
        self.assertEqual(self.build(), "")
        before = self.outputs()

        self.write("_dot.svg", '<circle r="{r}" cx="1" fill="{fill}"/>')
        self.write("bars.series", 's_long _bar.svg width="9"')
        self.assertEqual(self.build(), "")
        remade = {name: file != before[name] for name, file in self.outputs().items()}
        self.assertEqual(remade, {"s_reddot": True, "s_bluedot": True, "s_long": False})
        manifest = (self.root / "out" / "manifest" / "sprites.txt").read_text(encoding="utf-8").splitlines()
        self.assertEqual(manifest[:2], ["s_long 9 8 1 0 0 1 2 box 0 0 9 8", "s_reddot 8 8 2 0 0 1 2 none"])

    def test_a_mistake_names_its_file(self):
        self.write("s_good.svg", svg('width="8"'))
        for name, text in {
            "s_uneven.svg": svg('width="10" data-frames="3"'),
            "s_mask.svg": svg('width="8" data-mask="box 4 0 2 8"'),
            "s_lost.svg": svg('width="8"', "<?include _absent.svg?>"),
            "s_unclosed.svg": svg('width="8"', "<g>"),
            "twice/s_good.svg": svg('width="8"'),
            "bad.series": "s_alone",
        }.items():
            with self.subTest(name):
                path = self.write(name, text)
                self.assertIn(name, self.build())
                path.unlink()

    def test_what_the_code_names_must_exist(self):
        self.write("s_good.svg", svg('width="8"'))
        code = self.write(
            "code/things.cpp",
            """ZEPHLIN_NAME(Sprite, s_good); ZEPHLIN_NAME(Kind, o_thing);
            ZEPHLIN_NAME(Sound, s_good);
            draw(Sprite("s_good"), Sprite("s_lost"));
            constexpr Font kFont{"fnt_lost"};""",
        )
        complaints = self.build("--code", code.parent).replace(f"{code}:", "").splitlines()
        expected = ["2: there is no sound s_good", "3: there is no sprite s_lost", "4: there is no font fnt_lost"]
        self.assertEqual(complaints, expected)


def loop_score(program, bars):
    """A minute at a bar a second, with one voice playing the bars given, over and over."""
    header = f"T:Test\nM:4/4\nL:1/8\nQ:1/4=240\nP:A\nK:C\nV:one program={program} volume=110 reverb=90\nP:A\n"
    return header + "[V:one] " + "|".join(bars * (60 // len(bars))) + "|\n"


class MusicBuild(unittest.TestCase):
    def setUp(self):
        self.root = Path(self.enterContext(tempfile.TemporaryDirectory()))

    def build(self, name, text):
        """Returns the complaints."""
        (self.root / "source" / "music").mkdir(parents=True, exist_ok=True)
        (self.root / "source" / "music" / f"{name}.abc").write_text(text, encoding="utf-8")
        command = [sys.executable, BUILD, self.root / "source", self.root / "out", "--only", "audio"]
        environment = os.environ | {"XDG_CACHE_HOME": str(self.root / "cache")}
        return subprocess.run(command, env=environment, capture_output=True, text=True, check=False).stderr

    def test_a_pad_that_leans_to_one_side_loses_its_dc_and_still_joins_its_start_smoothly(self):
        self.assertEqual(self.build("m_pad", loop_score(89, ['"C"C8', '"G"G,8'])), "")
        table = statistics(self.root / "out" / "music" / "m_pad.ogg")
        self.assertLess(max(abs(float(mean)) for mean in table["DC offset"]), loops.LARGEST_DC)

    def test_a_loop_that_falls_silent_before_it_starts_again_is_refused(self):
        complaints = self.build("m_gasp", loop_score(0, ["C2 E2 G2 c2", "c2 G2 E2 z2"]))
        self.assertIn("m_gasp.abc: its last 150 ms fall", complaints)


class LoopJoin(unittest.TestCase):
    """What is heard where a file starts again, on tones of a second."""

    def faults(self, *effects):
        with tempfile.TemporaryDirectory() as folder:
            path = Path(folder) / "tone.wav"
            sox("-n", "-r", RATE, "-c", 2, path, "synth", 1, *effects)
            return " ".join(loops.measure(path).faults(looping=True))

    def test_what_a_join_must_not_do(self):
        for name, effects, expected in [
            ("whole waves", ["sine", 441, "gain", -10], ""),
            ("a wave cut at its crest", ["sine", 440.25, "gain", -10], "clicks"),
            ("a tone off centre", ["sine", 441, "gain", -10, "dcshift", 0.01], "DC offset"),
            ("a tone that fades out", ["sine", 441, "gain", -10, "fade", "h", 0, 1, 0.3], "last 150 ms"),
            ("a tone that stops short", ["sine", 441, "gain", -10, "trim", 0, 0.99, "pad", 0, 0.01], "silent"),
        ]:
            with self.subTest(name):
                faults = self.faults(*effects)
                self.assertEqual(faults == "", expected == "", faults)
                self.assertIn(expected, faults)


if __name__ == "__main__":
    unittest.main()
