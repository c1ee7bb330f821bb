#pragma once
// The Yorvela customer's stand-alone note form on a dot-matrix printer: the
// notes go into the text file "Nota.txt", 36 lines a page with the printer's
// own line-spacing and double-strike sequences, and the file goes to the
// printer as it stands.

namespace vorta {

class TComponent;
class TRDprint;

// Writes the stand-alone notes listed under key 0 of VORTA.CLAUSULA_IN into
// "Nota.txt" in the current folder, marks each written note printed
// (numbering it in the 'U' series when the installation does not number the
// notes) and hands the file to the raw print command. RD is not used.
void Impressao_Nota_Avulsa_Yorvela(TComponent* Owner, TRDprint* RD);

}  // namespace vorta
