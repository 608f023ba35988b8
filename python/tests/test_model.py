"""The model: the same data from every input format, paths, the host's checks."""

import pytest

import drovi
from conftest import EXAMPLES


@pytest.mark.parametrize("stem", ["elastic_pile_in_soft_clay", "api_sand_user_ei_si",
                                  "micropile_cased_over_bond_length"])
def test_every_format_loads_to_the_same_model(stem):
    from_inp = drovi.load(EXAMPLES / f"{stem}.inp")
    assert from_inp == drovi.load(EXAMPLES / f"{stem}.yaml")
    assert isinstance(from_inp.data["loads"], list) and from_inp.data["pile"]["sections"]


def test_get_and_set_by_path(clay):
    assert clay.get("soil.layers[0].cohesion") == [400.0, 1200.0]
    assert clay.get("loads[1].moment") == 1000000.0
    assert clay.set("loads[0].shear", 15000).get("loads[0].shear") == 15000
    clay.set("soil.layers[0].cohesion", 800)  # one value for the whole layer
    assert clay.get("soil.layers[0].cohesion") == 800
    # A field the format knows, left out of this model.
    with pytest.raises(KeyError, match="not set"):
        clay.get("loads[0].axial_thrust")
    assert clay.get("loads[0].axial_thrust", 0.0) == 0.0
    # What get returns is a copy; copy() is independent.
    clay.get("soil.layers[0].e50").append(1)
    other = clay.copy()
    other.set("loads[0].shear", 1)
    assert clay.get("soil.layers[0].e50") == [0.02, 0.01] and clay.get("loads[0].shear") == 15000


@pytest.mark.parametrize("path, value, message", [
    ("soil.layers[0].cohesio", 5, "soil.layers[0].cohesio: unknown field; did you mean cohesion?"),
    ("soil.layrs[0].cohesion", 5, "soil.layrs: unknown field; did you mean layers?"),
    ("loads[0].shear", "abc", 'loads[0].shear: expected a number, found the quoted text "abc"'),
    ("pile.sections[0].length", -5, "pile.sections[0].length: expected a number above 0, found -5"),
    ("loads[0].head", "free", "loads[0].head:"),
])
def test_set_refused_with_the_hosts_message(clay, path, value, message):
    before = clay.to_dict()
    with pytest.raises(drovi.ModelError) as e:
        clay.set(path, value)
    assert any(m.startswith(message) for m in e.value.messages), e.value.messages
    assert clay.data == before  # a refused change leaves the model as it was


def test_get_names_the_nearest_field_and_the_index(clay):
    with pytest.raises(drovi.ModelError, match=r"soil.layers\[0\].cohesio: unknown field; did you mean cohesion\?"):
        clay.get("soil.layers[0].cohesio")
    with pytest.raises(drovi.ModelError, match=r"loads\[7\]: index out of range; loads has 5"):
        clay.get("loads[7].shear")
    for bad in ["loads[0]shear", ".loads", "loads[x]", "loads..shear", ""]:
        with pytest.raises(drovi.ModelError, match="cannot read the path|a path is text"):
            clay.get(bad)
    with pytest.raises(drovi.ModelError, match=r"loads: is a list; name one of its items, as loads\[0\].shear"):
        clay.set("loads.shear", 1)
    with pytest.raises(drovi.ModelError, match=r"loads\[0\].shear: holds no fields"):
        clay.get("loads[0].shear.value")
    # Another field's fault is not this path's.
    clay.data["soil"]["layers"][0]["cohesio"] = 1
    assert clay.get("loads[0].axial_thrust", 0.0) == 0.0
    with pytest.raises(drovi.ModelError) as e:
        clay.get("loads[0].shaer")
    assert e.value.messages == ["loads[0].shaer: unknown field; did you mean shear?"]


def test_a_new_list_item_goes_at_the_end(clay):
    clay.set("loads[5]", {"head": "shear_and_moment", "shear": 5000.0, "moment": 0.0})
    assert len(clay.data["loads"]) == 6
    with pytest.raises(drovi.ModelError, match="index out of range"):
        clay.set("loads[9].shear", 1)


@pytest.mark.parametrize("suffix", [".yaml", ".json", ".inp"])
def test_save_and_load_back(clay, tmp_path, suffix):
    clay.set("loads[0].shear", 12345.5)
    path = clay.save(tmp_path / f"pile{suffix}")
    assert drovi.load(path) == clay
    clay.data["loads"][0]["shear"] = -1e300 * 1e300  # not finite: refused before the host
    with pytest.raises(drovi.ModelError, match=r"^loads\[0\].shear: expected a finite number"):
        clay.save(tmp_path / f"other{suffix}")
    with pytest.raises(FileExistsError):
        drovi.Model(clay.data).save(path, overwrite=False)
    clay.set("loads[0].shear", "abc", check=False)
    with pytest.raises(drovi.ModelError) as e:
        clay.save(tmp_path / f"other{suffix}")
    assert e.value.messages == ['loads[0].shear: expected a number, found the quoted text "abc" (write numbers '
                                'without quotes)']
    with pytest.raises(drovi.ModelError, match="names no input format"):
        clay.save(tmp_path / "other.txt")


def test_model_from_dict_and_a_refused_file(tmp_path, clay):
    assert drovi.Model.from_dict(clay.data) == clay and drovi.Model(clay) == clay
    with pytest.raises(drovi.ModelError):
        drovi.Model([1, 2])
    bad = tmp_path / "bad.yaml"
    bad.write_text((EXAMPLES / "elastic_pile_in_soft_clay.yaml").read_text().replace("cohesion:", "cohesio:"))
    with pytest.raises(drovi.ModelError, match=r"bad.yaml:\d+:\d+: soil.layers\[0\].cohesio: unknown field"):
        drovi.load(bad)
    with pytest.raises(FileNotFoundError):
        drovi.load(tmp_path / "none.yaml")
