// The settlement note's payables ("Vencimentos"), its promissory notes and
// the header's searches as the clerk uses them on the note detail.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "finance/payables/U_Titulo_Pagar_Detalhe.h"
#include "frame/C_PesquisaGlobal5.h"
#include "frame/U_Preview.h"
#include "frame/tests/FrameTestPrint.h"
#include "livestock/settlement/U_NotaEntrada.h"
#include "livestock/settlement/U_NotaEntradaDetalhe.h"
#include "livestock/settlement/U_NotaEntradaDetalheCompraReferente.h"
#include "livestock/settlement/U_NotaEntradaDetalheTituloAdiantamento.h"
#include "livestock/settlement/tests/NotaAcertoTest.h"
#include "platform/core/Format.h"
#include "platform/db/Query.h"
#include "platform/report/Banded.h"
#include "platform/report/Preview.h"
#include "platform/report/RDprint.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/StdCtrls.h"

namespace vorta {
namespace {

class NotaVencimentos : public NotaAcertoTest {
 protected:
  NotaVencimentos() {
    for (const char* sql : {
             "INSERT INTO VORTA_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, USERNAME) VALUES (1, 'VORTA')",
             "INSERT INTO VORTA_FIN.ESPECIE_TITULO (SEQUENCIAL_ESPECIE_TITULO, CODIGO_ESPECIE, "
             "DESCRICAO) SELECT 77, 'TIT', 'TITULO' FROM DUAL WHERE NOT EXISTS (SELECT 1 FROM "
             "VORTA_FIN.ESPECIE_TITULO WHERE SEQUENCIAL_ESPECIE_TITULO = 77)",
             "INSERT INTO VORTA_FIN.ESPECIE_TITULO_USUARIO (ID_ESPECIE_TITULO, USUARIO) SELECT 77, "
             "USER FROM DUAL",
         })
      db.exec(sql);
  }

  // A payable of the rancher; `vinculo` links it to the note by a payment
  // of that value, otherwise it is the note's own title.
  void Titulo(int chave, double valor, const char* origem, double vinculo = 0,
              const char* vencimento = "01/04/2024", const char* tributacao = "NULL") {
    db.exec(
        "INSERT INTO VORTA_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA, "
        "CODIGO_EMPRESA_LOCAL, CODIGO_FORNECEDOR, VALOR, ORIGEM, DATA_EMISSAO, "
        "DATA_VENCIMENTO, SEQUENCIAL_NOTA_ENTRADA, SEQUENCIAL_TRIBUTACAO_ENTRADA, "
        "NUMERO_TITULO, CODIGO_INDICE, SEQUENCIAL_ESPECIE_TITULO, VALOR_PAGO, USUARIO_CRIACAO, "
        "SITUACAO_APROVACAO) VALUES (" +
        std::to_string(chave) + ", 1, 1, 80, " + std::to_string(valor) + ", '" + origem +
        "', TO_DATE('15/03/2024', 'DD/MM/YYYY'), TO_DATE('" + vencimento + "', 'DD/MM/YYYY'), " +
        (vinculo > 0 ? "NULL" : "901") + ", " + tributacao + ", '" + std::to_string(chave) +
        "', 1, 77, 0, USER, 'N')");
    if (vinculo > 0)
      db.exec(
          "INSERT INTO VORTA_MAT.VENCIMENTOS_NOTA (SEQUENCIAL_NOTA_ENTRADA, "
          "SEQUENCIAL_TITULO_PAGAR, CODIGO_FORNECEDOR, VALOR_PAGO) VALUES (901, " +
          std::to_string(chave) + ", 80, " + std::to_string(vinculo) + ")");
  }
};

std::vector<std::string> Textos(TF_Preview& p) {
  std::vector<std::string> t;
  for (const Page& pagina : p.ppViewer1->Report()->Pages().Pages)
    for (const PageItem& item : pagina.Items)
      if (const auto* x = std::get_if<TextItem>(&item)) t.push_back(x->Text);
  return t;
}

bool Contem(const std::vector<std::string>& textos, const std::string& texto) {
  return std::find(textos.begin(), textos.end(), texto) != textos.end();
}

// A new instalment is what the note's payments leave; payments on titles
// raised for tax rows pay nothing of the note.
TEST_F(NotaVencimentos, AnInstalmentIsProposedForWhatTheNotesPaymentsLeave) {
  struct Caso {
    const char* nome;
    double pago;
    const char* tributacao;
    double proposto;  // 0: no title
  } casos[] = {{"a payment of 400", 400, "NULL", 600},
               {"a tax title's payment", 400, "5", 1000},
               {"the note paid whole", 1000, "NULL", 0}};
  Nota(1000);
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    db.exec("DELETE FROM VORTA_MAT.VENCIMENTOS_NOTA");
    db.exec("DELETE FROM VORTA_FIN.TITULO_PAGAR");
    Titulo(7001, c.pago, "M", c.pago, "01/04/2024", c.tributacao);
    double proposto = 0;
    NoDetalhe([&](TF_NotaEntradaDetalhe& d) {
      if (c.proposto > 0)
        ui.onModal<TF_Titulo_Pagar_Detalhe>([&](TF_Titulo_Pagar_Detalhe& t) {
          TQuery* titulo = t.Titulo();
          proposto = titulo->FieldByName("VALOR")->AsFloat();
          EXPECT_EQ(titulo->FieldByName("ORIGEM")->AsString(), "M");
          EXPECT_EQ(titulo->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->AsString(), "901");
          EXPECT_EQ(titulo->FieldByName("CODIGO_FORNECEDOR")->AsString(), "80");
          ui.expectDlg(mtConfirmation, "Dados alterados. Deseja gravar o registro?").reply(mrNo);
          t.B_Sair->userClick();
        });
      d.SpeedButton10->userClick();
    });
    EXPECT_DOUBLE_EQ(proposto, c.proposto);
  }
}

// Three payments of 430,46, 385,89 and 183,65 pay the note of 1 000,00
// whole, however their floats add up: no title is proposed.
TEST_F(NotaVencimentos, PaymentsThatAddUpToTheNoteLeaveNothingToPropose) {
  Nota(1000);
  Titulo(7001, 430.46, "M", 430.46, "01/04/2024", "NULL");
  Titulo(7002, 385.89, "M", 385.89, "01/04/2024", "NULL");
  Titulo(7003, 183.65, "M", 183.65, "01/04/2024", "NULL");
  NoDetalhe([&](TF_NotaEntradaDetalhe& d) { d.SpeedButton10->userClick(); });
  EXPECT_EQ(db.count("VORTA_FIN.TITULO_PAGAR"), 3);
}

TEST_F(NotaVencimentos, AnInstalmentNeedsTheNotesValueAndEntryDate) {
  Nota(0);
  NoDetalhe([&](TF_NotaEntradaDetalhe& d) {
    ui.expectDlg(mtWarning, "É necessário informar o Valor da Nota!");
    d.SpeedButton10->userClick();
  });
  db.exec("UPDATE VORTA_MAT.NOTA_ENTRADA SET VALOR_TOTAL = 100, DATA_ENTRADA = NULL");
  NoDetalhe([&](TF_NotaEntradaDetalhe& d) {
    ui.expectDlg(mtWarning, "A Data Entrada a Nota não pode ser Nulo!");
    d.SpeedButton10->userClick();
  });
  EXPECT_EQ(db.count("VORTA_FIN.TITULO_PAGAR"), 0);
}

// An advance title leaves the note without a question and stays; any other
// title is deleted after the question. The entry date is editable again
// once the note has no payables.
TEST_F(NotaVencimentos, RemovingAnAdvanceUnlinksItAndAnyOtherTitleIsDeleted) {
  Nota(1000);
  Titulo(7001, 600, "A", 300);
  Titulo(7002, 700, "M");
  NoDetalhe([&](TF_NotaEntradaDetalhe& d) {
    ASSERT_EQ(d.Q_Titulo_Pagar->RecordCount(), 2);
    EXPECT_FALSE(d.RuzaviDBDateTimeEdit3->Enabled());
    EXPECT_TRUE(d.SpeedButton24->Enabled());
    d.Q_Titulo_Pagar->Locate("SEQUENCIAL_TITULO_PAGAR", Variant(7001));
    FaultedSave save;
    save.Name = "an advance let go of the settlement note";
    save.Save = [&d] { d.SpeedButton12->userClick(); };
    ExpectWholeOrNothing(save);
    d.Q_Titulo_Pagar->Locate("SEQUENCIAL_TITULO_PAGAR", Variant(7001));
    d.SpeedButton12->userClick();
    ASSERT_EQ(d.Q_Titulo_Pagar->RecordCount(), 1);
    ui.expectDlg(mtConfirmation, "Deseja excluir registro?").reply(mrYes);
    d.SpeedButton12->userClick();
    EXPECT_TRUE(d.Q_Titulo_Pagar->IsEmpty());
    EXPECT_TRUE(d.RuzaviDBDateTimeEdit3->Enabled());
    EXPECT_FALSE(d.SpeedButton24->Enabled());
  });
  EXPECT_EQ(db.count("VORTA_FIN.TITULO_PAGAR",
                     "SEQUENCIAL_TITULO_PAGAR = 7001 AND SEQUENCIAL_NOTA_ENTRADA IS NULL"),
            1);
  EXPECT_EQ(db.count("VORTA_MAT.VENCIMENTOS_NOTA"), 0);
  EXPECT_EQ(db.count("VORTA_FIN.TITULO_PAGAR", "SEQUENCIAL_TITULO_PAGAR = 7002"), 0);
}

// The title the clerk picked stays picked through a removal answered No, so
// the removal answered Yes takes that one.
TEST_F(NotaVencimentos, ATitleKeptAtNoStaysTheOneTheNextRemovalTakes) {
  Nota(1000);
  Titulo(7002, 500, "M");
  Titulo(7003, 500, "M");
  NoDetalhe([&](TF_NotaEntradaDetalhe& d) {
    ASSERT_EQ(d.Q_Titulo_Pagar->RecordCount(), 2);
    d.DBGrid2->userClickRow(2);
    const int escolhido = d.Q_Titulo_Pagar->FieldByName("SEQUENCIAL_TITULO_PAGAR")->AsInteger();
    ui.expectDlg(mtConfirmation, "Deseja excluir registro?").reply(mrNo);
    d.SpeedButton12->userClick();
    EXPECT_EQ(d.Q_Titulo_Pagar->FieldByName("SEQUENCIAL_TITULO_PAGAR")->AsInteger(), escolhido);
    ui.expectDlg(mtConfirmation, "Deseja excluir registro?").reply(mrYes);
    d.SpeedButton12->userClick();
    EXPECT_EQ(db.count("VORTA_FIN.TITULO_PAGAR",
                       "SEQUENCIAL_TITULO_PAGAR = " + std::to_string(escolhido)),
              0);
    EXPECT_EQ(db.count("VORTA_FIN.TITULO_PAGAR", "SEQUENCIAL_TITULO_PAGAR IN (7002, 7003)"), 1);
  });
}

// The picker attaches only the titles chosen, and refuses when none is.
TEST_F(NotaVencimentos, ThePickerAttachesTheChosenAdvancesToTheNote) {
  Nota(1000);
  Titulo(7001, 500, "A", 0.01);  // mostly open
  db.exec("DELETE FROM VORTA_MAT.VENCIMENTOS_NOTA");
  db.exec("UPDATE VORTA_FIN.TITULO_PAGAR SET SEQUENCIAL_NOTA_ENTRADA = NULL");
  NoDetalhe([&](TF_NotaEntradaDetalhe& d) {
    ui.onModal<TF_NotaEntradaDetalheTituloAdiantamento>(
        [&](TF_NotaEntradaDetalheTituloAdiantamento& p) {
          ASSERT_EQ(p.Q_Titulo_Adiantamento->RecordCount(), 1);
          EXPECT_EQ(p.Q_Titulo_Adiantamento->FieldByName("DESCRICAO_ORIGEM")->AsString(),
                    "Adiantamento");
          ui.expectDlg(mtError, "ATENÇÃO: É necessário selecionar o(s) Titulo(s) !");
          p.SpeedButton1->userClick();
          EXPECT_EQ(db.count("VORTA_FIN.TITULO_PAGAR", "SEQUENCIAL_NOTA_ENTRADA = 901"), 0);
          p.DBGrid1->userClickRow(1);
          p.SpeedButton1->userClick();
          EXPECT_EQ(db.count("VORTA_FIN.TITULO_PAGAR", "SEQUENCIAL_NOTA_ENTRADA = 901"), 1);
          EXPECT_EQ(d.Q_Titulo_Pagar->RecordCount(), 1);
          p.Close();
        });
    ui.onModal<TF_Titulo_Pagar_Detalhe>([&](TF_Titulo_Pagar_Detalhe& t) {
      // The attached advance counts in full until it is paid on the note.
      EXPECT_DOUBLE_EQ(t.Titulo()->FieldByName("VALOR")->AsFloat(), 1000);
      ui.expectDlg(mtConfirmation, "Dados alterados. Deseja gravar o registro?").reply(mrNo);
      t.B_Sair->userClick();
    });
    d.SpeedButton10->userClick();
  });
}

// Both promissory notes of the current payable, each copy with the day in
// words, the amount in words, the payee and, on the rural one, what was
// bought.
TEST_F(NotaVencimentos, ThePromissoryNotesPrintTheDueDayAndAmountInWords) {
  Nota(1000, true);
  Titulo(7001, 1000, "M", 0, "21/04/2024");
  db.exec(
      "INSERT INTO VORTA_VEN.TIPO_ENTIDADE (ID_TIPO_ENTIDADE, CODIGO_TIPO_ENTIDADE, "
      "DESCRICAO) VALUES (77, 7, 'FUNCIONARIO')");
  db.exec(
      "INSERT INTO VORTA_VEN.RELACIONAMENTO_ENTIDADE (ID_ENTIDADE, ID_TIPO_ENTIDADE) SELECT "
      "ID_ENTIDADE, 77 FROM VORTA_VEN.ENTIDADE WHERE CODIGO_ENTIDADE = 70");
  const std::string emitente =
      db.value("SELECT NOME FROM VORTA_VEN.ENTIDADE WHERE CODIGO_ENTIDADE = 70").AsString();
  std::vector<std::string> np, npr;
  NoDetalhe(
      [&](TF_NotaEntradaDetalhe& d) {
        ui.onModal<TF_PesquisaGlobal5>([](TF_PesquisaGlobal5& p) { p.B_OK->userClick(); });
        ui.onModal<TF_Preview>([&](TF_Preview& p) {
          np = Textos(p);
          p.B_Sair->userClick();
        });
        d.SpeedButton24->userClick();
        ui.onModal<TF_NotaEntradaDetalheCompraReferente>(
            [](TF_NotaEntradaDetalheCompraReferente& c) {
              EXPECT_EQ(c.Edit1->Text(), "Bovinos para Abate");
              c.Edit1->typeAndLeave("");
              c.SpeedButton1->userClick();  // "&Cancela" keeps what was typed
            });
        ui.onModal<TF_Preview>([&](TF_Preview& p) {
          npr = Textos(p);
          p.B_Sair->userClick();
        });
        d.SpeedButton25->userClick();
      },
      true);
  const std::string dia = "Vinte e Um dia(s) do mes de ABRIL de 2024";
  const std::string quantia = "(HUM MIL REAIS)";
  for (const auto* textos : {&np, &npr}) {
    EXPECT_EQ(std::count(textos->begin(), textos->end(), dia), 2);
    EXPECT_EQ(std::count(textos->begin(), textos->end(), quantia), 2);
    EXPECT_TRUE(Contem(*textos, "21 de ABRIL de 2024"));
  }
  EXPECT_TRUE(Contem(np, emitente));
  EXPECT_TRUE(Contem(np, "NOTA PROMISSÓRIA"));
  EXPECT_TRUE(Contem(npr, "25 Cabeça(s)"));
  // An empty reference keeps its place: two blanks between the words.
  EXPECT_TRUE(Contem(npr, "de  conforme Nota(s) Fiscal(is)"));
  EXPECT_TRUE(Contem(npr, "NOTA PROMISSÓRIA RURAL,"));
}

}  // namespace
}  // namespace vorta

namespace vorta {
namespace {

// The header's codes typed by the clerk: a commitment must be active and
// open to finance, a carrier's entity active; a payment condition brings
// its key and name and an empty one clears them.
TEST_F(NotaVencimentos, TheHeadersCodesAreCheckedAsTheyAreLeft) {
  db.exec("UPDATE VORTA.CONFIG_VORTA SET UTILIZA_OBJETO_CUSTO_ENTRADA = 1");
  db.exec("DELETE FROM VORTA_GER.EMPENHO WHERE CODIGO_EMPENHO IN (941, 942, 943)");
  db.exec(
      "INSERT INTO VORTA_GER.EMPENHO (CODIGO_EMPENHO, DESCRICAO, ATIVO, "
      "TIPO_EMPENHO_FINANCEIRO) VALUES (941, 'GADO', 1, 1), (942, 'ANTIGO', 0, 1), (943, "
      "'SO CUSTO', 1, 0)");
  db.exec(
      "INSERT INTO VORTA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, ATIVA) VALUES "
      "(950, 950, 'TRANSPORTES PARADOS', 0)");
  db.exec(
      "INSERT INTO VORTA_VEN.TRANSPORTADORA (SEQUENCIAL_TRANSPORTADORA, ID_ENTIDADE, "
      "RAZAO_SOCIAL) VALUES (95, 950, 'TRANSPORTES PARADOS')");
  db.exec(
      "INSERT INTO VORTA_VEN.CONDICAO_PAGAMENTO (SEQUENCIAL_CONDICAO_PAGAMENTO, "
      "CODIGO_CONDICAO_PAGAMENTO, DESCRICAO) VALUES (930, '30', 'TRINTA DIAS')");
  struct Caso {
    const char* empenho;
    const char* mensagem;  // empty: accepted
  } casos[] = {{"941", ""},
               {"942", "Empenho Desativado!!"},
               {"943", "Empenho não ativado para Financeiro!!"},
               {"999", "Empenho Desativado!!"}};
  Nota(1000);
  NoDetalhe([&](TF_NotaEntradaDetalhe& d) {
    TQuery* nota = F_NotaEntrada->MainTable;
    for (const Caso& c : casos) {
      SCOPED_TRACE(c.empenho);
      if (*c.mensagem) ui.expectDlg(mtWarning, c.mensagem);
      d.DBEdit11->typeAndLeave(c.empenho);
      if (!*c.mensagem) {
        EXPECT_EQ(nota->FieldByName("DESCRICAO_EMPENHO")->AsString(), "GADO");
      }
    }
    d.DBEdit11->typeAndLeave("941");
    d.DBEdit37->typeAndLeave("30");
    EXPECT_EQ(nota->FieldByName("SEQUENCIAL_CONDICAO_PAGAMENTO")->AsString(), "930");
    EXPECT_EQ(nota->FieldByName("DESC_CONDICAO_PAGAMENTO")->AsString(), "TRINTA DIAS");
    d.DBEdit37->typeAndLeave("");
    EXPECT_TRUE(nota->FieldByName("SEQUENCIAL_CONDICAO_PAGAMENTO")->IsNull());
    EXPECT_TRUE(nota->FieldByName("DESC_CONDICAO_PAGAMENTO")->IsNull());
    // One return kind at a time.
    d.DBCheckBox3->userClick();
    d.DBCheckBox2->userClick();
    EXPECT_EQ(nota->FieldByName("TIPO")->AsString(), "D");
    EXPECT_FALSE(d.DBCheckBox3->Checked());
    d.DBEdit34->typeAndLeave("1");
    EXPECT_EQ(
        nota->FieldByName("NOME_PECUARISTA_ORDEM_COMPRA")->AsString(),
        db.value("SELECT NOME FROM VORTA_VEN.ENTIDADE WHERE CODIGO_ENTIDADE = 80").AsString());
    ui.expectDlg(mtError,
                 "Atenção! Essa Transportadora encontra-se inativada no Sistema. Verificar o "
                 "Cadastro de Entidades! ");
    d.DBEdit27->typeAndLeave("95");
    ui.expectDlg(mtConfirmation, "Dados alterados. Deseja gravar o registro?").reply(mrNo);
  });
}

}  // namespace
}  // namespace vorta

namespace vorta {
namespace {

// The page the list prints for a service note: supplier, items by their
// unit, the note's totals and its payables; a mirror says so.
TEST_F(NotaVencimentos, TheNotesPageCarriesItsSupplierItemsTotalsAndPayables) {
  Nota(50);
  Titulo(7001, 50, "M", 0, "21/04/2024");
  db.exec(
      "INSERT INTO VORTA_PEC.ITEM_DESCRICAO_NOTA (ID_ITEM_DESCRICAO_NOTA, "
      "SEQUENCIAL_NOTA_ENTRADA, DESCRICAO, CODIGO_UNIDADE_MEDIDA, PESO, QUANTIDADE, "
      "VALOR_UNITARIO) VALUES (1, 901, 'LENHA DE EUCALIPTO', 'KG', 12.5, 3, 4)");
  auto* lista = make<TF_NotaEntrada>(&Application(), "F_NotaEntrada");
  lista->Show();
  lista->DBGrid1->userClickRow(1);
  // The list opens the note's print datasets, then reaches for the layout
  // its configuration names, which this test binary does not export.
  ui.expectDlg(mtError, "Não foi possível executar a impressão da(s) nota(s)!");
  lista->B_Print->userClick();
  lista->CheckBox1->SetChecked(true);
  const size_t antes = RecordedPrintJobs().size();
  ImprimeNotaServicoGado(&F_NotaEntrada, 901);
  const std::vector<PrintJob> jobs = RecordedPrintJobs();
  ASSERT_EQ(jobs.size(), antes + 1);
  const std::string& t = jobs.back().Text;
  for (const char* esperado :
       {"NOTA FISCAL DE ENTRADA Nº 11", "ESPELHO - SEM VALOR FISCAL", "ANTONIO DA BOA VISTA",
        "LENHA DE EUCALIPTO (KG)", "Valor Total da Nota: 50,00", "Vencimento: 21/04/2024"})
    EXPECT_NE(t.find(esperado), std::string::npos) << esperado << "\n" << t;
  EXPECT_EQ(lista->RDprint->Tag, 1);
  lista->B_Sair->userClick();
}

}  // namespace
}  // namespace vorta
