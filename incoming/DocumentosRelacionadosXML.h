#pragma once
// The documents a supplier's CT-e carries, written with the note it became:
// each one resolved, where it can be, to the plant's own electronic note (by
// its key) or to a registered producer's note (a paper note by its own
// data), and kept as it came otherwise. The first layouts' and the NF-e
// 3.10 / CT-e 2.00 mapping forms write them alike, inside the save's
// transaction.
#include "platform/db/DataSet.h"

namespace vorta {

// One VORTA_MAT.NOTA_ENTRADA_DOCUMENTOS row of Nota for each row of
// Documentos (the mapping form's referenced documents: chaveacesso, Mod,
// Nota, serie, especie, DataEmissao, Valor). A key is sought among the
// company's own electronic notes and written when it names one; ChaveEModelo:
// the key is written also when it names none, and one found writes its
// model ("NFE"), as the first layouts' form does. ModeloAoAchar: a key that
// names one of the company's notes writes its model ("NFE") as well, while
// one that names none is kept as a document not found, without its key.
void GravaDocumentosRelacionadosXML(TDataSet& Documentos, double Empresa, double Nota,
                                    bool ChaveEModelo, bool ModeloAoAchar = false);

}  // namespace vorta
