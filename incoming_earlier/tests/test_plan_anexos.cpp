// The earlier detail screen's attachments, other taxes, energy defaults and
// freight towns keep plans that stay fast on years of notes and titles:
// opening a note reads only its own rows and those of its titles.
#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>

#include "frame/tests/PlanCheck.h"
#include "incoming_earlier/tests/EarlierTest.h"
#include "platform/db/Fields.h"
#include "platform/os/Shell.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/StdCtrls.h"

namespace vorta {
namespace {

class IncomingEarlierAnexosPlan : public EarlierTest {
 protected:
  IncomingEarlierAnexosPlan() {
    for (const char* sql : {
             "INSERT INTO VORTA_FIS.MODELO_DOCUMENTO_EFD (ID_MODELO_DOCUMENTO_EFD, CODIGO, "
             "DESCRICAO) VALUES (4, '06', 'CONTA DE ENERGIA')",
             "INSERT INTO VORTA_MAT.PARAMETRO_MATERIAIS (CODIGO_EMPRESA, CODIGO_TIPO_LIGACAO, "
             "CODIGO_GRUPO_TENSAO) VALUES (1, 2, 3)",
             "INSERT INTO VORTA_FIN.CIDADE (ID_CIDADE, DESCRICAO, UF) VALUES (3550308, 'SAO "
             "PAULO', 'SP')",
             // A category that books a freight register keeps the transport
             // tab, and its towns, on an energy bill.
             "UPDATE VORTA_MAT.CATEGORIA_NOTA_ENTRADA SET REGISTRO_88_GRF = 1 "
             "WHERE SEQUENCIAL_CATEGORIA_ENTRADA = 1",
             "INSERT INTO VORTA_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, NUMERO_TITULO, "
             "SEQUENCIAL_NOTA_ENTRADA) VALUES (8, '101/0', 1)",
             "INSERT INTO VORTA_FIN.TITULO_PAGAR_ANEXOS (ID_TITULO_PAGAR_ANEXOS, "
             "SEQUENCIAL_TITULO_PAGAR, DESCRICAO, NOME_ARQUIVO, ARQUIVO) VALUES (3, 8, 'Boleto', "
             "'plano_boleto.pdf', 'x')",
         })
      db.exec(sql);
    InsereNota({1, 101, "A", kHoje, kBoiGordo, 1, kCompra, {{"ID_MODELO_DOCUMENTO_EFD", "4"}}});
    Shell::SetRunner(&shell);
  }
  ~IncomingEarlierAnexosPlan() override { Shell::SetRunner(nullptr); }
  ShellRecorder shell;
  std::set<std::string> grandes = CarregaEstatisticasDePlanta(db.connection());
};

TEST_F(IncomingEarlierAnexosPlan, ANotesAttachmentsTaxesAndTownsSeekTheirRows) {
  SemVarreduras(db.connection(), grandes, {}, [&] {
    NaNotaAntigaSemGravar(101, [&](TF_Nota_Entrada_Detalhe& d) {
      d.PageControl1->userSelect(d.TabSheetAnexos);
      ASSERT_EQ(d.Q_NotaEntradaAnexos->RecordCount(), 1);
      d.cxGridAnexosDBTV->userClickCellButton(
          0, d.cxGridAnexosDBTV->GetColumnByFieldName("NOME_ARQUIVO"));
      d.PageControl1->userSelect(d.TabSheetDados);
      d.PageControl2->userSelect(d.tbsTransporte);
      d.DBEdit19->typeAndLeave("3550308");
    });
  });
  ASSERT_EQ(shell.Calls.size(), 1u);
  std::remove(shell.Calls[0].back().c_str());
}

}  // namespace
}  // namespace vorta
