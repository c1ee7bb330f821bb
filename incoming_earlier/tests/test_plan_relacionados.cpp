// The earlier detail screen's related documents keep plans that stay fast
// on years of notes: the list, the note a typed number finds, the
// apportionment sums and a whole romaneio read only the rows they name.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "frame/tests/PlanCheck.h"
#include "incoming_earlier/U_Nota_Entrada_Detalhe_Documentos.h"
#include "incoming_earlier/tests/EarlierTest.h"
#include "platform/db/Fields.h"
#include "platform/ui/StdCtrls.h"

namespace vorta {
namespace {

using DialogoPlano = TF_Nota_Entrada_Detalhe_Documentos;

// Note 101 is the one that relates documents and note 102 is the one to be related. Each test then
// chooses its way in: a note number typed with a share, or a romaneio that brings its own notes.
class IncomingEarlierRelacionadosPlan : public EarlierTest {
 protected:
  IncomingEarlierRelacionadosPlan() {
    NotaQueRelacionaDocumentos(1);
    InsereNota({2, 102});
  }
  std::set<std::string> grandes = CarregaEstatisticasDePlanta(db.connection());
};

// A note's number alone does not settle which note is meant, so series and species are given too
// before the share is typed.
TEST_F(IncomingEarlierRelacionadosPlan, RelatingANoteAndAShareSeekTheirRows) {
  SemVarreduras(db.connection(), grandes, {}, [&] {
    NaNotaAntigaSemGravar(101, [&](TF_Nota_Entrada_Detalhe& d) {
      d.PageControl1->userSelect(d.tsDocumentosRelacionados);
      ui.onModal<DialogoPlano>([&](DialogoPlano& f) {
        f.edtNumeroNE->typeAndLeave("102");
        // The two values are set on the record behind the series field instead of being typed, so
        // no exit event of those fields takes part.
        TDataSet* linha = f.FindComponent<TDBEdit>("edtSerieNE")->DataSource()->DataSet();
        linha->FieldByName("SERIE")->SetAsString("1");
        linha->FieldByName("ESPECIE")->SetAsString("NFE");
        f.edtValorRateio->typeAndLeave("10,00");
        f.B_Grava->userClick();
      });
      d.b_addDocumentosRelacionados->userClick();
    });
  });
  // Confirms that the dialog really opened. A click that opened nothing would leave the handler
  // waiting and the plan check with nothing to read.
  ui.verifyAllConsumed();
  EXPECT_EQ(db.count("VORTA_MAT.NOTA_ENTRADA_DOCUMENTOS"), 1);
}

// The note is switched to outgoing notes, 'NS', without manual apportionment. Romaneio 9 holds one
// outgoing note, 90, so taking the whole romaneio must add exactly one document.
TEST_F(IncomingEarlierRelacionadosPlan, AWholeRomaneioSeeksItsNotes) {
  for (const char* sql : {
           "UPDATE VORTA_MAT.NOTA_ENTRADA SET TIPO_DOCUMENTOS_RELACIONADOS = 'NS', "
           "RATEIO_MANUAL = 0",
           "INSERT INTO VORTA_VEN.TRANSPORTADORA (SEQUENCIAL_TRANSPORTADORA, ID_ENTIDADE, "
           "RAZAO_SOCIAL) VALUES (60, 150, 'BOI GORDO TRANSPORTES')",
           "INSERT INTO VORTA_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, SEQUENCIAL_TRANSPORTADORA) "
           "VALUES (9, 60)",
           "INSERT INTO VORTA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, "
           "SEQUENCIAL_ROMANEIO, SITUACAO) VALUES (90, 900, 9, 'A')",
       })
    db.exec(sql);
  // The seeding above stays outside the checked block, so just the screen's own statements are
  // watched.
  SemVarreduras(db.connection(), grandes, {}, [&] {
    NaNotaAntigaSemGravar(101, [&](TF_Nota_Entrada_Detalhe& d) {
      d.PageControl1->userSelect(d.tsDocumentosRelacionados);
      ui.onModal<DialogoPlano>([&](DialogoPlano& f) {
        f.edtRomaneio->typeAndLeave("9");
        f.B_Grava->userClick();
      });
      d.b_addDocumentosRelacionados->userClick();
    });
  });
  ui.verifyAllConsumed();
  EXPECT_EQ(db.count("VORTA_MAT.NOTA_ENTRADA_DOCUMENTOS"), 1);
}

}  // namespace
}  // namespace vorta
