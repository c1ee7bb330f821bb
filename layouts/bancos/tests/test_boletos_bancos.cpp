// Boletos on the banks' pre-printed forms, printed through the invoiced-note
// boleto dialog's "&Imprimir" and read back from the printed pages.
#include <gmock/gmock.h>

#include <functional>
#include <string>
#include <vector>

#include "finance/boletos/tests/BoletoTest.h"
#include "frame/RotinasNovaQuery.h"
#include "frame/tests/FrameTestPrint.h"
#include "invoicing/U_Nota_Faturada.h"
#include "layouts/bancos/U_Impressao_Boleto_Velmora.h"
#include "layouts/bancos/U_Imprime_Boletos_Nota_Saida.h"
#include "layouts/boletos/U_Nota_Faturada_Detalhe_Impressao.h"
#include "layouts/tests/PaginasImpressas.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/db/Query.h"
#include "platform/report/RDprint.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/NumEdit.h"
#include "platform/ui/StdCtrls.h"

namespace vorta {
namespace {

using Dialogo = TF_Nota_Faturada_Detalhe_Impressao;
using Pagina = std::vector<std::string>;

// Maps the names stored in PROCEDURE_IMPRIME_BOLETO to the functions they call.
// EachBanksRunNumbersItsTitlesWholeOrNotAtAll walks this table, so a layout added here gets that
// check as well.
const ExportEntry kExports[] = {
    {"ex_imprime_boletos_nota_saida_banco_do_brasil",
     reinterpret_cast<void*>(&Imprime_Boletos_Nota_Saida_Banco_do_Brasil)},
    {"ex_imprime_boletos_nota_saida_bradesco",
     reinterpret_cast<void*>(&Imprime_Boletos_Nota_Saida_Bradesco)},
    {"ex_imprime_boletos_nota_saida_credinosp",
     reinterpret_cast<void*>(&Imprime_Boletos_Nota_Saida_Credinosp)},
    {"ex_imprime_boletos_nota_saida_real",
     reinterpret_cast<void*>(&Imprime_Boletos_Nota_Saida_Real)},
    {"ex_impressao_boleto_velmora", reinterpret_cast<void*>(&Impressao_Boleto_Velmora)},
};

// The text of the page's line from the column on, trailing blanks cut.
std::string Em(const Pagina& pagina, int linha, int coluna) {
  // Lines and columns count from 1. A position beyond the page or the line reads as empty, so a
  // field that was never printed fails its comparison instead of reading out of bounds.
  if (linha < 1 || static_cast<size_t>(linha) > pagina.size()) return "";
  // Columns are counted in UTF-16 units, not bytes: the accented letter in "APÓS" takes two bytes
  // in UTF-8 and would shift every column after it.
  std::u16string l = Utf8ToUtf16(pagina[static_cast<size_t>(linha - 1)]);
  if (static_cast<size_t>(coluna - 1) >= l.size()) return "";
  return Utf16ToUtf8(l.substr(static_cast<size_t>(coluna - 1)));
}

// Shipment 70 with order 80 and note 900 of client 10, whose titles 1 to 3
// (1.234,50, 50,00 and 150,00) print on bank 237's form.
class BoletosBancos : public BoletoTest {
 protected:
  // The rows build on each other: the order belongs to the shipment, the note to the order, and
  // each title is tied to both through the relationship table.
  BoletosBancos() {
    ExportsDaBiblioteca(kExports);
    db.exec("INSERT INTO VORTA_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, DISTRIBUIR) VALUES (70, 'N')");
    db.exec(
        "INSERT INTO VORTA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, NUMERO_PEDIDO, CODIGO_CLIENTE, "
        "SEQUENCIAL_ROMANEIO, ID_ESPECIE_COBRANCA, CODIGO_REPRESENTANTE) VALUES (80, 5550, 10, 70, "
        "7, 3)");
    db.exec(
        "INSERT INTO VORTA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, CODIGO_EMPRESA, "
        "CODIGO_CLIENTE, SEQUENCIAL_ROMANEIO, SEQUENCIAL_PEDIDO, VALOR_TOTAL, DATA_EMISSAO) "
        "VALUES (900, 4321, 1, 10, 70, 80, 300, 45366)");
    db.exec(
        "INSERT INTO VORTA_FIN.HOMOLOGACAO_BOLETO (ID_HOMOLOGACAO_BOLETO, ID_ESPECIE_COBRANCA, "
        "SEQUENCIAL_CONTA_CORRENTE, HOMOLOGADO) VALUES (1, 7, 31, 1)");
    db.exec("UPDATE VORTA_FIN.PARAMETROS SET IMPRIME_BOLETO_LASER = 0");
    // With a minimum of 100, only title 2 (50,00) owes the additional fee. The rate of 0.2 percent
    // differs on purpose from the 0.3 stored in each title's MORA_DIARIA: title 1 gives 2,47 by
    // the rate and 0,30 from the field, which shows the source a layout used.
    db.exec(
        "UPDATE VORTA_FIN.ESPECIE_COBRANCA SET VALOR_MINIMO_BOLETO = 100, TAXA_ADICIONAL = 3.5, "
        "PERCENTUAL_MORA_DIARIA = 0.2");
    const char* valores[] = {"1234.5", "50", "150"};
    for (int t = 1; t <= 3; ++t) {
      Titulo(t, {{"VALOR", valores[t - 1]}, {"MORA_DIARIA", "0.3"}});
      db.exec(
          "INSERT INTO VORTA_FIN.RELACIONAMENTO_TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, "
          "SEQUENCIAL_PEDIDO, SEQUENCIAL_NOTA_SAIDA) VALUES (:T, 80, 900)",
          {{"T", Variant(t)}});
    }
  }

  // The boletos the bank's layout printed through the dialog from number 4711.
  std::vector<Pagina> Imprime(const std::string& exportacao) {
    // No WHERE clause: every bank in the table gets the layout under test.
    db.exec("UPDATE VORTA_FIN.BANCO SET PROCEDURE_IMPRIME_BOLETO = :P",
            {{"P", Variant(exportacao)}});
    InstalaBoletosNotaFaturada();
    std::vector<Pagina> paginas;
    // The handler has to be installed before AbreBoletos, which shows the dialog; its body runs
    // while the dialog is open.
    ui.onModal<Dialogo>([&](Dialogo& f) {
      f.DBGrid1->SelectAll();
      f.boleto_1->SetValue(4711);
      f.boleto_2->SetValue(4711);
      // The answer to the print dialog is queued before the click, since the click does not return
      // until printing is over.
      ui.expectFileDialog("TPrintDialog").confirm();
      f.b_imprime->userClick();
      EXPECT_FALSE(f.RDprint->Aberto());
      // The pages and the page set-up are copied out here because the printer component belongs to
      // the dialog and is not reachable once the dialog has closed.
      paginas = Paginas(f.RDprint->Texto());
      impressora.TamanhoQteLinhas = f.RDprint->TamanhoQteLinhas;
      impressora.TamanhoQteColunas = f.RDprint->TamanhoQteColunas;
      impressora.FonteTamanhoPadrao = f.RDprint->FonteTamanhoPadrao;
      impressora.TamanhoQteLPP = f.RDprint->TamanhoQteLPP;
      // Closing the dialog lets AbreBoletos return.
      f.b_Sair->userClick();
    });
    TF_Nota_Faturada::AbreBoletos({&Application(), 1, 70, 0, false});
    return paginas;
  }

  // The page setup the dialog's printer was left with.
  struct {
    // Overwritten by each call of Imprime, so the values describe the latest run only.
    int TamanhoQteLinhas = 0, TamanhoQteColunas = 0;
    TFonteTamanho FonteTamanhoPadrao = S10cpp;
    TLPP TamanhoQteLPP = Seis;
  } impressora;

  // Bank number and status in one string: title 1 reads "4711/I" after printing, and a title with
  // neither value reads "/".
  std::string Marca(int titulo) {
    return db
        .value(
            "SELECT NUMERO_TITULO_BANCO || '/' || SITUACAO FROM VORTA_FIN.TITULO_RECEBER "
            "WHERE SEQUENCIAL_TITULO_RECEBER = :T",
            {{"T", Variant(titulo)}})
        .AsString();
  }
};

// What a layout must show: page (from 1), line, column, text.
struct Campo {
  // Pages, lines and columns count from 1. An empty text asks that nothing stands from that column
  // to the end of the line.
  size_t pagina;
  int linha, coluna;
  std::string texto;
};
// One bank's case: the export to configure, the page set-up it must leave on the printer and the
// fields to look for.
struct Layout {
  const char* exportacao;
  int linhas;  // 0: the dialog's own page is kept
  TLPP lpp;
  std::vector<Campo> campos;
};

TEST_F(BoletosBancos, EachBanksFormShowsItsTitlesNumberedFromTheFirstBoleto) {
  const std::string cliente = "ACOUGUE BOA CARNE LTDA";
  const std::string cnpj = "44.555.666/0001-99";
  // Right-aligned amounts are checked with two lengths where the end column matters: on the first
  // form 1.234,50 at column 73 and 50,00 at column 76 both end at column 80.
  const std::vector<Layout> layouts = {
      {"ex_imprime_boletos_nota_saida_banco_do_brasil",
       24,
       Seis,
       {{1, 2, 67, "25/03/2024"},
        {1, 5, 2, "15/03/2024  NF1-1"},
        {1, 5, 38, "DM       N   15/03/2024"},
        {1, 6, 73, "1.234,50"},
        {2, 6, 76, "50,00"},
        {1, 8, 2, "4.711"},
        {3, 8, 2, "4.713"},
        {1, 9, 2, "Permanencia por dia: R$ 0,30"},
        {1, 10, 2, "Apos o vencimento pagar somente no Banco do Brasil."},
        {1, 11, 2, "CNPJ cedente : 11222333000181"},
        {1, 12, 2, "PROTESTAR 05 DIAS APÓS O VENCIMENTO"},
        {1, 15, 6, cliente + ", " + cnpj},
        {1, 16, 6, "AV BRASIL 200 - JARDIM"},
        {1, 17, 6, "14000-000 - RIBEIRAO PRETO"},
        {1, 17, 77, "10/3"}}},
      {"ex_imprime_boletos_nota_saida_bradesco",
       24,
       Seis,
       {{1, 1, 68, "25/03/2024"},
        {1, 2, 1, "RIBEIRAO PRETO"},
        {1, 5, 13, "NF1-1"},
        {1, 5, 43, "15/03/2024"},
        {1, 6, 70, "1.234,50"},
        {1, 8, 35, "R$ 0,30"},
        {1, 10, 1, "4.711"},
        {2, 10, 1, "4.712"},
        {1, 11, 1, "CNPJ cedente: 11222333000181"},
        // Only the boleto below the minimum carries the additional fee.
        {1, 13, 1, ""},
        {2, 13, 1, "Taxa Adicional: 3,50"},
        {3, 13, 1, ""},
        // No discount, no discount date.
        {1, 8, 1, "R$ 0,00" + std::string(27, ' ') + "R$ 0,30"},
        {1, 15, 5, cliente + " - " + cnpj},
        {1, 16, 5, "AV BRASIL 200 - JARDIM"},
        {1, 17, 5, "14000-000 - RIBEIRAO PRETO - SP"},
        {1, 17, 74, "10/3"}}},
      {"ex_imprime_boletos_nota_saida_credinosp",
       32,
       Oito,
       {{1, 3, 62, "25/03/2024"},
        {1, 7, 1, "15/03/2024  NF1-1"},
        {1, 7, 44, "15/03/2024"},
        {1, 9, 62, "1.234,50"},
        {1, 12, 1, "APOS O VENCIMENTO COBRAR COMISSAO DE PERMANENCIA"},
        {1, 13, 1, "DE 5% AO MES"},
        {1, 15, 1, ""},
        {1, 21, 3, cliente + " - " + cnpj},
        {1, 22, 3, "AV BRASIL 200 - JARDIM"},
        {1, 23, 3, "14000-000 - RIBEIRAO PRETO - SP"}}},
      {"ex_imprime_boletos_nota_saida_real",
       24,
       Seis,
       {{1, 2, 1, "RIBEIRAO PRETO"},
        {1, 2, 68, "25/03/2024"},
        {1, 6, 13, "NF1-1"},
        {1, 6, 47, "15/03/2024"},
        {1, 7, 70, "1.234,50"},
        {1, 9, 1, "APOS O VENCIMENTO COBRAR COMISSAO DE PERMANENCIA DE 5%"},
        {1, 10, 1, "AO MES"},
        {1, 12, 1, ""},
        {1, 15, 5, cliente + " - " + cnpj},
        {1, 16, 5, "AV BRASIL 200 - JARDIM"},
        {1, 17, 5, "14000-000 - RIBEIRAO PRETO - SP"}}},
      {"ex_impressao_boleto_velmora",
       0,
       Seis,
       {{1, 2, 2, "RIBEIRAO PRETO"},
        {1, 2, 62, "25/03/2024"},
        {1, 6, 2, "15/03/2024  NF1-1"},
        {1, 6, 30, "DUPL.    N"},
        {1, 7, 64, "1.234,50"},
        {2, 7, 67, "50,00"},
        // The daily interest: the value at the rate of the collection type.
        {1, 9, 36, "R$ 2,47"},
        {2, 9, 36, "R$ 0,10"},
        {1, 11, 2, "PROTESTAR APOS 03 DIAS DO VENCIMENTO"},
        {1, 12, 2, "NAO EFETUAR DEPOSITOS"},
        {1, 16, 9, cliente + ", " + cnpj},
        {1, 17, 9, "AV BRASIL 200 - JARDIM"},
        {1, 18, 9, "14000-000 - RIBEIRAO PRETO"}}},
  };
  for (const Layout& l : layouts) {
    SCOPED_TRACE(l.exportacao);
    // The previous layout marked the same titles. Clearing them makes the numbers checked below
    // come from this run.
    db.exec("UPDATE VORTA_FIN.TITULO_RECEBER SET NUMERO_TITULO_BANCO = NULL, SITUACAO = 'A'");
    const std::vector<Pagina> paginas = Imprime(l.exportacao);
    // Fatal, because the field checks index the pages directly.
    ASSERT_EQ(paginas.size(), 3u);
    for (const Campo& c : l.campos) {
      SCOPED_TRACE(std::to_string(c.pagina) + ":" + std::to_string(c.linha) + ":" +
                   std::to_string(c.coluna));
      const std::string lido = Em(paginas[c.pagina - 1], c.linha, c.coluna);
      // A text is compared as a prefix, since other fields may follow on the same line; an empty
      // one must match the whole rest of the line.
      if (c.texto.empty())
        EXPECT_EQ(lido, "");
      else
        EXPECT_EQ(lido.substr(0, c.texto.size()), c.texto);
    }
    // The Velmora case has 0 here and skips the page checks.
    if (l.linhas) {
      EXPECT_EQ(impressora.TamanhoQteLinhas, l.linhas);
      EXPECT_EQ(impressora.TamanhoQteColunas, 82);
      EXPECT_EQ(impressora.FonteTamanhoPadrao, S12cpp);
      EXPECT_EQ(impressora.TamanhoQteLPP, l.lpp);
    }
    // Numbered in the query's order whether the form prints the number or not.
    EXPECT_EQ(Marca(1), "4711/I");
    // The first number typed in the dialog goes to the first title and rises by one for each row.
    EXPECT_EQ(Marca(2), "4712/I");
    EXPECT_EQ(Marca(3), "4713/I");
  }
}

// Title 1 has two references, title 2 a single long one and title 3 none, which covers joining,
// splitting and the blank box.
TEST_F(BoletosBancos, ACooperativesFormsListTheNotesOfEachTitle) {
  db.exec("UPDATE VORTA.CONFIG_VORTA SET CODIGO_COOPERATIVA = 12");
  const std::string longa(60, 'X');
  int id = 0;
  for (const auto& [titulo, nota] :
       std::vector<std::pair<int, std::string>>{{1, "123"}, {1, "456"}, {2, longa}})
    db.exec(
        "INSERT INTO VORTA_FIN.TITULO_RECEBER_OBSERVACAO (ID_TITULO_RECEBER_OBSERVACAO, "
        "SEQUENCIAL_TITULO_RECEBER, OBSERVACAO2) VALUES (:I, :T, :O)",
        {{"I", Variant(++id)}, {"T", Variant(titulo)}, {"O", Variant(nota)}});
  // The label "Nota Fiscal: " takes 13 of the 55 characters, so 42 of the 60 X fit on the first
  // line and 18 go to the second.
  const std::string inicio = "Nota Fiscal: " + longa.substr(0, 42);
  for (const auto& [exportacao, linha] :
       std::vector<std::pair<const char*, int>>{{"ex_imprime_boletos_nota_saida_credinosp", 15},
                                                {"ex_imprime_boletos_nota_saida_real", 12}}) {
    SCOPED_TRACE(exportacao);
    const std::vector<Pagina> paginas = Imprime(exportacao);
    ASSERT_EQ(paginas.size(), 3u);
    EXPECT_EQ(Em(paginas[0], linha, 1), "Nota Fiscal: 123/456");
    EXPECT_EQ(Em(paginas[0], linha + 1, 1), "");
    // 55 characters on the first line, the rest on the second.
    EXPECT_EQ(Em(paginas[1], linha, 1), inicio);
    // The second line continues at column 1 without repeating the label.
    EXPECT_EQ(Em(paginas[1], linha + 1, 1), longa.substr(42));
    EXPECT_EQ(Em(paginas[2], linha, 1), "");
  }
}

// The titles' numbers go with the delivered job: a failure halfway, or the
// clerk's cancel of the printer's set-up, numbers no title and prints nothing.
TEST_F(BoletosBancos, AFailureHalfwayOrACancelledSetUpNumbersNoTitleAndPrintsNothing) {
  // Title 2's daily rate cannot be read as a number.
  Owned<TQuery> boletos = NovaQuery(
      "SELECT 4711 numero_primeiro_boleto, sequencial_titulo_receber, data_emissao, "
      "data_vencimento, numero_titulo, valor, CASE WHEN sequencial_titulo_receber = 2 THEN 'x' "
      "ELSE '0' END mora, 'C' cidade, 'N' nome_cgc_cliente, 'E' endereco, 'B' bairro, 'P' cep "
      "FROM VORTA_FIN.TITULO_RECEBER ORDER BY sequencial_titulo_receber");
  TRDprint rd;
  // The layouts take pointers to pointers, so the query and the printer need variables of their
  // own whose address can be passed.
  TQuery* q = boletos.get();
  TRDprint* r = &rd;
  // Title 1 is readable and comes first in the query's order, so the failure arrives after a
  // boleto has already been laid out.
  EXPECT_ANY_THROW(Impressao_Boleto_Velmora(&q, &r));
  // Each title reads "/" when it has neither number nor status, title 1 included.
  EXPECT_EQ(Marca(1) + " " + Marca(2) + " " + Marca(3), "/ / /");
  EXPECT_FALSE(rd.Aberto());

  Owned<TQuery> todos = NovaQuery(
      "SELECT 4711 numero_primeiro_boleto, sequencial_titulo_receber, data_emissao, "
      "data_vencimento, numero_titulo, valor, '0' mora, 'C' cidade, 'N' nome_cgc_cliente, "
      "'E' endereco, 'B' bairro, 'P' cep FROM VORTA_FIN.TITULO_RECEBER "
      "ORDER BY sequencial_titulo_receber");
  // The same printer object serves again after the failed run, now with rows that can all be read.
  q = todos.get();
  StartPrintRecorder();
  ui.expectFileDialog("TPrintDialog").cancel();
  // A cancelled dialog surfaces as EAbort, which tells it apart from a failed print.
  EXPECT_THROW(Impressao_Boleto_Velmora(&q, &r), EAbort);
  EXPECT_EQ(Marca(1) + " " + Marca(2) + " " + Marca(3), "/ / /");
  // The recorder was started just before this run, so any job found here would be its own.
  EXPECT_TRUE(RecordedPrintJobs().empty());
  StopPrintRecorder();
}

TEST_F(BoletosBancos, AnEmptyQueryPrintsNoBoletoAndStillEndsTheJob) {
  // The condition is never true: the query has its columns but no rows.
  Owned<TQuery> vazia = NovaQuery(
      "SELECT 4711 numero_primeiro_boleto, sequencial_titulo_receber FROM "
      "VORTA_FIN.TITULO_RECEBER WHERE 1 = 0");
  // One layout that goes through ImprimeBoletosPreImpressos and the separate Velmora function must
  // behave alike here.
  for (auto* layout : {&Imprime_Boletos_Nota_Saida_Banco_do_Brasil, &Impressao_Boleto_Velmora}) {
    TRDprint rd;
    TQuery* q = vazia.get();
    TRDprint* r = &rd;
    // The dialog is asked for even with no boleto to print, so its answer has to be queued.
    ui.expectFileDialog("TPrintDialog").confirm();
    layout(&q, &r);
    EXPECT_FALSE(rd.Aberto());
    // Still on the first page: no page break is made for a boleto that does not exist.
    EXPECT_EQ(rd.PaginaAtual(), 1);
    EXPECT_EQ(Trim(rd.Texto()), "");
  }
  EXPECT_EQ(
      db.value("SELECT COUNT(*) FROM VORTA_FIN.TITULO_RECEBER WHERE SITUACAO = 'I'").AsInteger(),
      0);
}

// Under a database that fails at each statement, each bank's run numbers
// and marks all its titles with the printed job, or none.
TEST_F(BoletosBancos, EachBanksRunNumbersItsTitlesWholeOrNotAtAll) {
  for (const ExportEntry& e : kExports) {
    SCOPED_TRACE(e.Name);
    db.exec("UPDATE VORTA_FIN.BANCO SET PROCEDURE_IMPRIME_BOLETO = :P", {{"P", Variant(e.Name)}});
    InstalaBoletosNotaFaturada();
    ui.onModal<Dialogo>([&](Dialogo& f) {
      f.DBGrid1->SelectAll();
      f.boleto_1->SetValue(4711);
      f.boleto_2->SetValue(4711);
      // Packs one complete printing as a repeatable action, which ExpectWholeOrNothing runs
      // against the failing database.
      FaultedSave save;
      save.Name = std::string("boletos printed on ") + e.Name;
      save.Save = [&] {
        // Queued inside the action, so that each attempt finds its own answer to the print dialog.
        ui.expectFileDialog("TPrintDialog").confirm();
        f.b_imprime->userClick();
      };
      ExpectWholeOrNothing(save);
      // Closed only after the attempts, which all use this one dialog.
      f.b_Sair->userClick();
    });
    TF_Nota_Faturada::AbreBoletos({&Application(), 1, 70, 0, false});
  }
}

}  // namespace
}  // namespace vorta
