"""Limits of the checks and every deliberate departure from the published
methods, in one place. The page is written from this table."""
from common import md_table

LIMITS = [
    ('p-y criteria', 'Curves are compared at three depths of one uniform or linearly varying layer, at the '
     'deflections the engine prints. Layered profiles (the equivalent depth of a layer below another, the '
     'interface rule), sloping ground and battered piles, p- and y-multipliers and soil movement are covered by '
     'the unit tests, not here. Frozen soil has no criterion in the engine; vuggy limestone '
     'takes no soil movement. The secant iteration of liquefied sand can swing between two states on a short '
     'pile and then ends with runtime error 10 (no convergence) rather than an answer. Left as they are and not '
     'seen in the printed curves: the cyclic clay without free water takes its least modulus near zero '
     'deflection from the static curve (an 18 % step in the modulus), and near zero deflection the moduli of '
     'the stiff clays and rock leave out the p-multiplier.'),
    ('solver', 'Elastic piles on an elastic subgrade only: the closed forms need a constant or linear soil '
     'modulus and a constant EI. Nonlinear soil is checked through whole-pile oracles in the unit tests, which '
     'solve the same difference equations densely; they check the iteration, not the discretization.'),
    ('buckling', 'A long pile of constant EI on a uniform subgrade; the bracket is as fine as the bisection (nine '
     'halvings of ±5 %). Its free tip buckles first whatever the head holds, so the check does not tell the '
     'head conditions apart: a fault in the head\'s own buckling load would not show here.'),
    ('sections', 'One thrust or two per section kind (zero and 0.3 of the squash load, 0.1 for the hollow circular '
     'prestressed pile), at the engine\'s own '
     'curvatures; the oracle shares the published material laws with the engine, so an error in a law as '
     'published would be in both. Interaction diagrams, bundled bars, strand grades other than 270 ksi, '
     'tension beyond cracking and thrusts near the squash load are checked by the unit tests only. Elastic, '
     'elastic with a moment capacity and user-EI sections carry the stiffness the user gives: no '
     'moment-curvature analysis to compare. Micropile: the '
     'grout in the bore of a hollow bar takes the law of confined core concrete, a choice where no published '
     'rule speaks (the oracle makes the same choice).'),
    ('studies', 'Linear problems only, where the closed forms hold; the nonlinear stiffness matrix and the '
     'nonlinear embedment study are checked for equilibrium and consistency by the unit tests. The stiffness '
     'matrix is symmetric (K23 = K32) only while the soil is linear: for nonlinear soil the two terms differ, '
     'by a ratio up to 1.39 at the top load level of the unit tests.'),
    ('units and layouts', 'SI against US customary here for the stiff clay, weak rock, Piedmont and '
     'liquefied-sand curves, one drilled shaft and the micropile example, and three input layouts for two '
     'examples; the unit tests run every criterion and every section kind in both systems and every bundled '
     'example in all three layouts.'),
]

# (topic, the method as published, what the engine does, why, size of the change)
DEPARTURES = [
    ('Soft clay', 'p = 0.5 pu (y/y50)^(1/3) up to 8 y50, with the exponent in single precision',
     'exactly pu at 8 y50', 'the curve must reach its ultimate resistance where the method says it does',
     '1.4e-8 of pu at one point'),
    ('Soft clay, cyclic', 'p = 0.72 pu beyond 3 y50 (falling to 0.72 pu z/zr at 15 y50 above zr); '
     'zr = 6 c b/(γ\' b + J c)', '0.5 × 3^(1/3) pu = 0.72112 pu, the static curve\'s value at 3 y50; zr at '
     'least 2.5 b', 'the plateau keeps the curve continuous at 3 y50; the floor of zr is the implemented method\'s, '
     'with no reason given', '0.16 % beyond 3 y50; zr only where 6 c/(γ\' b + J c) < 2.5'),
    ('Stiff clays on a battered pile', 'the average strength above a node (with free water) and ε50 (without, '
     'with k) looked up along the pile', 'at the node\'s vertical depth', 'the criteria are written in depth '
     'below the ground', 'the properties of a battered pile\'s nodes; none for a vertical pile'),
    ('Stiff clay without free water, with k', 'the initial line k z y caps the curve up to 16 y50',
     'the line caps the curve at every deflection, p = min(pu, k z y) beyond 16 y50', 'beyond 16 y50 the '
     'uncapped curve jumps from k z y up to pu', 'the jump, where k z y < pu at 16 y50 (a small k)'),
    ('Stiff clay without free water, cyclic', 'log N of the number of cycles', 'log N of at least one cycle',
     'N < 1 gives a negative or infinite logarithm', 'none for N ≥ 1'),
    ('Cemented silt', 'pM = 1.5 (ps + pc) at ym = b/60', 'pM = (B/A) pu = B ps + (B/A) pc, with the sand curve\'s '
     'case logic', 'the published pM lies above pu at almost every depth: the exponent n turns negative and p '
     'peaks at 1.6 to 2.6 pu', 'the peak; the curve rises to pu without overshoot, and is the sand curve as c → 0'),
    ('Cemented silt, liquefied sand, loess', 'p/y at y = 0 (0/0)', 'the limit of p/y', 'the secant modulus of an '
     'undeflected node must be finite', 'one point per curve'),
    ('Massive rock', 'the modulus at zero deflection b Ki', 'Ki/ym',
     'Ki is already a modulus (force per length²): b Ki has the wrong dimension',
     'one point per curve, the start of the iteration'),
    ('Weak rock', 'a curve that cannot be formed (pur ≤ 0 or a y-multiplier ≤ 0) prints ERROR 2 or 3 and '
     'waits at the console',
     'runtime error 34', 'a run must end with an answer or a located error', 'the run ends'),
    ('Layer interfaces', 'the interface rule averages the strengths of clay and rock layers and pairs '
     'cohesionless layers with them', 'beside Piedmont soil, loess or massive rock (whose strength has no part '
     'in the neighbour\'s) a node on the boundary takes its own layer\'s value', 'the rule has no pairing for '
     'them', 'the strength of the node on such a boundary'),
    ('Loess', 'qc (s/(2b) + 0.5) near the surface, s from the pile head', 'qc (0.5 + z/(4b)) with z below the '
     'ground surface, for z < 2b', 'the published factor reaches 1.5 at 2b and drops to 1.0 there, and it moves '
     'with the pile head', 'up to 50 % of qc just above 2b'),
    ('Loess', 'pu / (1 + 0.24 ln N)', 'N below 1 counts as one cycle', 'a static run (N blank, read as 0) '
     'divides by zero', 'none for N ≥ 1'),
    ('Piedmont residual soil, SI', 'p = Ei b y, with a hidden reference length of 1 in', 'p = Ei b y / 0.0254 m',
     'the same physical pile must give the same answer in both unit systems', 'SI read literally is 39.37 times '
     'as stiff'),
    ('Liquefied sand', 'Pd = 3.81 ln b + 5.6', 'a pile narrower than 0.230 m (9.05 in), where Pd ≤ 0, ends with '
     'input error 80 naming the range', 'the curve would be zero or negative', 'the run is refused'),
    ('Vuggy limestone', 'each load case starts from the iteration\'s usual soil moduli',
     'each load case starts from the curve\'s initial slope', 'the iteration jumped past the brittle failure '
     'deflection', 'one case: 0.306 in instead of 0.033 in head deflection'),
    ('Sections: bars of a cased shaft', 'the cover of bars in a circle', 'measured from the inside of the casing, '
     'as the documented input label says', 'the documented procedure measured it from the outside',
     'the bar circle moves in by the casing wall'),
    ('Sections: neutral-axis search', 'a secant search from a flat start', 'converges on the force residual '
     '(1e-9 of the squash load) and the step (1e-6 in), with bracketing, a scan of the top strain and bisection',
     'the published search reported convergence 720 kips out of equilibrium', 'every point in equilibrium'),
    ('Sections: ordinates above the top', 'a bar above the top face goes to slice 100', 'to the top slice',
     'the bar was lost', 'the whole bar'),
    ('Sections: prestressed piles', 'prestress added at the top strain and at the crack test; strand modulus '
     '28000 divided by 1000; fpu in psi; the SI force divided by 1000', 'prestress counted once; modulus 28000 ksi; '
     'fpu 270 ksi (or its kPa); forces in kN', 'double counting and unit slips', 'prestrain 1000 times too large; '
     'capacities up to 1000 times off'),
    ('Sections: concrete laws at the edges', 'the core parabola beyond 2 ε0, the descending line when '
     'ε0 ≥ 0.0038, the tension parabola when f\'c < 56 psi', 'the core parabola held at ≥ 0; no descending '
     'line (no 0/0); cracking at the tension peak', 'the published laws turn negative, divide by zero or have no '
     'cracking strain there', 'only for f\'c below 4.06 ksi (core), above 16.2 ksi or below 56 psi'),
    ('Sections: bar and strand areas', 'the documented share of a bar or strand in each slice', 'spread over the '
     'slices in proportion to the circle\'s segments, each slice\'s net concrete held ≥ 0', 'the documented '
     'share left an 18 in square prestressed pile carrying −14.08 kip-in at zero curvature', 'that moment at '
     'zero curvature; for bars little, their area being close to their circle\'s'),
    ('Sections: deformed bars', 'the yield stress read from the strand table', 'the row of the deformed bars',
     'the table was read one code off', 'the yield stress of the neighbouring grade'),
    ('Sections: units in SI', 'bar fy and Es multiplied back from kPa', 'kept in kPa as read',
     'the same section must give the same answer in both unit systems', 'SI sections agree with US customary '
     'within 1e-6'),
    ('Pile-head stiffness', 'the trials take their base shear and moment from load case 1\'s two input values',
     'from load case 1\'s computed head shear and moment', 'for head types 2 to 5 one or both input values are '
     'a deflection, a slope or a rotational stiffness, read as a force', 'the whole stiffness of those trials'),
    ('LRFD', 'a resistance factor ≤ 0 is used as given', 'reset to the printed 0.75', 'the performance table '
     'divided by it', 'the performance ratio of such a combination'),
    ('LRFD with soil movement', 'the soil movement replaces the factored distributed load', 'both act',
     'the factored load was lost', 'the whole distributed load'),
    ('Summary of load cases', 'computed head shear and moment printed under the "y =", "S =", "R =" labels',
     'each case\'s prescribed conditions under their own labels', 'the labels named other quantities',
     'printing only'),
]

KEPT = [
    ('Weak rock', 'yA = (pur / (2 yrm^0.25 Kir))^1.333', 'the published 1.333, not 4/3: the curve steps at yA and '
     'yA depends on the unit system by 0.0254^(0.75 × 1.333 − 1)', 'about 0.1 % at yA'),
    ('Stiff clay with free water, static', 'the fit 0.411 pc at 6 As y50', 'a step from 0.41122 pc to 0.411 pc at '
     '6 As y50', '2.2e-4 of pc'),
    ('Stiff clay with free water, cyclic', 'the fit 0.936 Ac pc at 0.6 yp', 'a step from the parabola\'s '
     '0.93585 Ac pc to 0.936 Ac pc at 0.6 yp', '1.5e-4 of Ac pc'),
    ('Piedmont residual soil', 'pult = 0.16648 Ei b yw', 'the rounded constant', '0.047 % above the curve at yw'),
    ('Liquefied sand, US customary', 'a = 1 + 0.0254 γ\' z / 0.036', 'the rounded constants of the US customary '
     'form', '2.3 % larger depth term than the converted SI term; up to 8.7 % in p'),
    ('Liquefied sand, depth term', 'a = z + 1, z the depth in m (the fit of one site)', 'a = 1 + 0.1 γ\' z, the '
     'depth scaled by γ\'/(10 kN/m³), as the method is implemented for any unit weight', 'none at γ\' = 10 kN/m³'),
    ('Piedmont residual soil', 'the modulus at zero deflection Ei b/(λ ym), without the p-multiplier',
     'as published', 'one point'),
]


def page():
    text = ['# Limits of the checks and departures from the published methods\n',
            '## What the checks do not cover\n',
            md_table(['family', 'not covered here'], LIMITS),
            '## Deliberate departures\n',
            'Where the published method, or the documented procedure that implements it, gives a result that '
            'cannot be right (a division by zero, a unit slip, a curve that overshoots its own ultimate '
            'resistance), the engine departs from it; in a few more places it implements the method otherwise '
            'than the paper, with the reason where one is known. Each departure is tested; the size is the '
            'largest change it makes to a printed number.\n',
            md_table(['topic', 'as published', 'the engine', 'why', 'size of the change'], DEPARTURES),
            '## Kept as published\n',
            'Rounded constants and steps of the published curves are kept, though a reader may expect the '
            'exact value; the oracles write them as published, and the p-y page counts the printed points '
            'that fall on such a step. So is the liquefied-sand depth term in the form the method is '
            'implemented in, which differs from the paper\'s fit.\n',
            md_table(['topic', 'as published', 'what it means', 'size'], KEPT)]
    return '\n'.join(text)
