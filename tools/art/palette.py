"""The shared palette: one dark outline, per-kind colour ramps (dark, mid, light)."""

INK = "#16121e"        # outline of everything
INK_SOFT = "#2a2433"
WHITE = "#ffffff"
STEEL = ("#3b4250", "#6b7587", "#b4bdcc")
GUNMETAL = ("#262b35", "#464e5e", "#7d8799")
RED = ("#7a1018", "#d8323a", "#ff8a7a")
BLUE = ("#123d7a", "#3a8ee8", "#bfe6ff")
GREEN = ("#1d5a16", "#4cb83a", "#c4f29a")
PURPLE = ("#43186e", "#9a4ae0", "#e2b8ff")
CYAN = ("#0b5a66", "#2fd3e0", "#e6ffff")
GOLD = ("#7a4208", "#f0a020", "#ffe48a")
ORANGE = ("#7a2a06", "#f06a18", "#ffc070")
PAPER = ("#c9b58a", "#efe2c0", "#fbf5e4")
