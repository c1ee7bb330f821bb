// The documents a note of the earlier detail screen refers to: incoming
// notes found by what the clerk types, the manual apportionment of the
// note's value over them, whole romaneios, and the type and its lock.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>

#include "incoming_earlier/U_Nota_Entrada_Detalhe_Documentos.h"
#include "incoming_earlier/tests/EarlierTest.h"
#include "platform/db/Fields.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/StdCtrls.h"

using namespace vorta;

namespace {

using Dialogo = TF_Nota_Entrada_Detalhe_Documentos;

class RelacionadosAntigaTest : public EarlierTest {
 protected:
  RelacionadosAntigaTest() {
    NotaQueRelacionaDocumentos(0);
    InsereNota({2, 102});
    InsereNota({3, 103});
    InsereNota({4, 104, "C"});
    // Two notes numbered 105, of series 1 and 2.
    InsereNota({5, 105});
    InsereNota({6, 105});
    db.exec("UPDATE VORTA_MAT.NOTA_ENTRADA SET SERIE = '2' WHERE SEQUENCIAL_NOTA_ENTRADA = 6");
  }

  void RateioManual(double total) {
    db.exec(
        "UPDATE VORTA_MAT.NOTA_ENTRADA SET RATEIO_MANUAL = 1, VALOR_TOTAL = :T WHERE "
        "SEQUENCIAL_NOTA_ENTRADA = 1",
        {{"T", Variant(total)}});
  }

  TDBEdit* Campo(Dialogo& f, const char* nome) {
    auto* e = f.FindComponent<TDBEdit>(nome);
    EXPECT_NE(e, nullptr) << nome;
    return e;
  }

  // In an open dialog: types the incoming note's number with the series and
  // kind the row holds (no partner: the save finds the note) and, when
  // given, the share, then saves. `recusa` is the start of the refusal expected; after one the
  // clerk leaves without saving.
  void DigitaESalva(Dialogo& f, const std::string& numero, const std::string& serie,
                    const std::string& rateio, const std::string& recusa) {
    if (!numero.empty()) {
      f.edtNumeroNE->typeAndLeave(numero);
      // Shown, not typed: the row holds them as a note found for it left them.
      TDataSet* linha = Campo(f, "edtSerieNE")->DataSource()->DataSet();
      linha->FieldByName("SERIE")->SetAsString(serie);
      linha->FieldByName("ESPECIE")->SetAsString("NFE");
    }
    if (!rateio.empty()) f.edtValorRateio->typeAndLeave(rateio);
    if (recusa.empty()) {
      f.B_Grava->userClick();
      return;
    }
    ui.expectDlg(recusa.rfind("Atenção!", 0) == 0 ? mtError : mtInformation, recusa).containing();
    f.B_Grava->userClick();
    EXPECT_TRUE(f.Visible()) << recusa;
  }
  void SaiDoDialogo(Dialogo& f) {
    ui.expectDlg(mtConfirmation, "Dados alterados. Deseja gravar o registro?").reply(mrNo);
    f.B_Sair->userClick();
  }

  // "Adiciona" on the tab, with one related incoming note typed.
  void Relaciona(TF_Nota_Entrada_Detalhe& d, const std::string& numero, const std::string& serie,
                 const std::string& rateio, const std::string& recusa) {
    ui.onModal<Dialogo>([&](Dialogo& f) {
      DigitaESalva(f, numero, serie, rateio, recusa);
      if (!recusa.empty()) SaiDoDialogo(f);
    });
    d.b_addDocumentosRelacionados->userClick();
  }

  double Rateado() {
    return db.value("SELECT NVL(SUM(VALOR_RATEIO), 0) FROM VORTA_MAT.NOTA_ENTRADA_DOCUMENTOS")
        .AsFloat();
  }
};

TEST_F(RelacionadosAntigaTest, ATypedIncomingNoteIsFoundByNumberSeriesAndKindOrRefused) {
  const struct {
    const char* numero;
    const char* serie;
    const char* recusa;
  } casos[] = {
      {"101", "1",
       "Operação não permitida! A Nota Fiscal que está sendo editada não pode ser relacionada a "
       "ela mesma!"},
      {"104", "1", "Operação não permitida! Nota Fiscal Cancelada ou Denegada!"},
      {"999", "1", "A nota de entrada informada não foi localizada."},
      // no series: both notes 105 answer
      {"105", "", "Existe mais de uma nota de entrada cadastrada com os parametros informados."},
      {"102", "1", ""},
      {"102", "1", "Documento já relacionado!"},
  };
  NaNotaAntigaSemGravar(101, [&](TF_Nota_Entrada_Detalhe& d) {
    ASSERT_TRUE(d.tsDocumentosRelacionados->TabVisible);
    d.PageControl1->userSelect(d.tsDocumentosRelacionados);
    for (const auto& c : casos) Relaciona(d, c.numero, c.serie, "", c.recusa);
    EXPECT_EQ(d.q_DocumentosRelacionados->RecordCount(), 1);
    EXPECT_FALSE(d.dbcomboTipo->Enabled());
  });
  ui.verifyAllConsumed();
  auto r = db.exec(
      "SELECT TIPO, NOTA_ENTRADA_RELACIONADA, NOTA_SAIDA_RELACIONADA FROM "
      "VORTA_MAT.NOTA_ENTRADA_DOCUMENTOS");
  ASSERT_EQ(r.Rows.size(), 1u);
  EXPECT_EQ(r.Rows[0][0].AsString(), "E");
  EXPECT_EQ(r.Rows[0][1].AsInteger(), 2);
  EXPECT_TRUE(r.Rows[0][2].IsNull());
}

// A row that names no document of the note's kind is refused and nothing
// is stored: a reception without its producer's note would be stored
// without a kind and never be listed again.
TEST_F(RelacionadosAntigaTest, ARowThatNamesNoDocumentIsRefused) {
  const struct {
    const char* tipo;
    const char* recusa;
  } casos[] = {
      {"Nota Entrada", "Operação não permitida! Uma nota de entrada deve ser informada!"},
      {"Nota Saída",
       "Operação não permitida! Um romaneio ou uma nota de saída deve ser informada!"},
      {"Recebimento de Gado",
       "Operação não permitida! Uma nota fiscal de produtor deve ser informada!"},
      {"CT-e", "Operação não permitida! CTe não informado!"},
  };
  NaNotaAntigaSemGravar(101, [&](TF_Nota_Entrada_Detalhe& d) {
    d.PageControl1->userSelect(d.tsDocumentosRelacionados);
    for (const auto& c : casos) {
      SCOPED_TRACE(c.tipo);
      d.dbcomboTipo->userSelect(c.tipo);
      ui.onModal<Dialogo>([&](Dialogo& f) {
        ui.expectDlg(mtInformation, c.recusa);
        f.B_Grava->userClick();
        EXPECT_TRUE(f.Visible());
        SaiDoDialogo(f);
      });
      d.b_addDocumentosRelacionados->userClick();
    }
  });
  ui.verifyAllConsumed();
  EXPECT_EQ(db.count("VORTA_MAT.NOTA_ENTRADA_DOCUMENTOS"), 0);
}

// A producer's note typed by hand starts as the note's own rancher and
// property give it.
TEST_F(RelacionadosAntigaTest, AProducersNoteStartsWithTheNotesRancherAndProperty) {
  for (const char* sql : {
           "INSERT INTO VORTA_PEC.PROPRIEDADE_RURAL (ID_PROPRIEDADE_RURAL, ID_ENTIDADE, "
           "DESCRICAO) VALUES (40, 150, 'FAZENDA BOA VISTA')",
           "UPDATE VORTA_MAT.NOTA_ENTRADA SET TIPO_DOCUMENTOS_RELACIONADOS = 'NP', "
           "ID_PROPRIEDADE_RURAL = 40 WHERE SEQUENCIAL_NOTA_ENTRADA = 1",
       })
    db.exec(sql);
  NaNotaAntigaSemGravar(101, [&](TF_Nota_Entrada_Detalhe& d) {
    d.PageControl1->userSelect(d.tsDocumentosRelacionados);
    ui.onModal<Dialogo>([&](Dialogo& f) {
      TQuery* q = d.q_DocumentosRelacionados;
      EXPECT_EQ(f.pc_Notas->ActivePage(), f.TabNP);
      EXPECT_EQ(q->FieldByName("TIPO")->AsString(), "P");
      EXPECT_EQ(q->FieldByName("ESPECIE")->AsString(), "NFP");
      EXPECT_EQ(q->FieldByName("NP_MODELO_DOCUMENTO_FISCAL")->AsInteger(), 4);
      EXPECT_EQ(q->FieldByName("CODIGO_ENTIDADE")->AsInteger(), kBoiGordo);
      EXPECT_EQ(q->FieldByName("CLIENTE_FORNECEDOR")->AsString(), "FRIGORIFICO BOI GORDO");
      EXPECT_EQ(q->FieldByName("NP_ID_PROPRIEDADE_RURAL")->AsInteger(), 40);
      EXPECT_EQ(q->FieldByName("DESC_PROPRIEDADE_RURAL")->AsString(), "FAZENDA BOA VISTA");
      q->Cancel();
      f.B_Sair->userClick();
    });
    d.b_addDocumentosRelacionados->userClick();
  });
  ui.verifyAllConsumed();
}

// A new row proposes what the stored shares leave; the shares may reach
// the note's total but not pass it, and a third row finds nothing left.
TEST_F(RelacionadosAntigaTest, ANewShareStartsWithTheRemainderAndTheSharesStopAtTheTotal) {
  RateioManual(1000);
  NaNotaAntigaSemGravar(101, [&](TF_Nota_Entrada_Detalhe& d) {
    d.PageControl1->userSelect(d.tsDocumentosRelacionados);
    const struct {
      const char* numero;
      double proposta;
      const char* rateio;
    } linhas[] = {{"102", 1000, "600,00"}, {"103", 400, ""}};
    for (const auto& l : linhas) {
      ui.onModal<Dialogo>([&](Dialogo& f) {
        EXPECT_TRUE(f.edtValorRateio->Visible());
        EXPECT_DOUBLE_EQ(d.q_DocumentosRelacionados->FieldByName("VALOR_RATEIO")->AsFloat(),
                         l.proposta);
        DigitaESalva(f, l.numero, "1", l.rateio, "");
      });
      d.b_addDocumentosRelacionados->userClick();
    }
    ui.onModal<Dialogo>([&](Dialogo& f) {
      EXPECT_EQ(d.q_DocumentosRelacionados->FieldByName("VALOR_RATEIO")->AsFloat(), 0);
      DigitaESalva(f, "105", "1", "",
                   "Atenção! Quando a opção Rateio Manual estiver selecionada para os documentos "
                   "referenciados é obrigatório preencher o Valor de Rateio!");
      DigitaESalva(f, "", "", "0,01",
                   "Atenção! O valor do Rateio dos documentos referenciados de Entrada R$ "
                   "1000,01 ultrapassou o valor da nota Fiscal R$ 1000");
      SaiDoDialogo(f);
    });
    d.b_addDocumentosRelacionados->userClick();
    TcxGridDBColumn* rateio =
        d.cxGridDocRelacionadosDBTableView1->GetColumnByFieldName("VALOR_RATEIO");
    ASSERT_NE(rateio, nullptr);
    EXPECT_TRUE(rateio->Visible);
    EXPECT_FALSE(d.checkRateioManual->Enabled());
  });
  ui.verifyAllConsumed();
  EXPECT_EQ(db.count("VORTA_MAT.NOTA_ENTRADA_DOCUMENTOS"), 2);
  EXPECT_DOUBLE_EQ(Rateado(), 1000);
}

// Changing a share counts the other rows with the new share: raising it
// past the total is refused, lowering it passes. The grid's "Modifica"
// item changes the row it stands on.
TEST_F(RelacionadosAntigaTest, AChangedShareIsCheckedAgainstTheOtherRows) {
  RateioManual(1000);
  db.exec(
      "INSERT INTO VORTA_MAT.NOTA_ENTRADA_DOCUMENTOS (ID_NOTA_ENTRADA_DOCUMENTOS, "
      "SEQUENCIAL_NOTA_ENTRADA, NOTA_ENTRADA_RELACIONADA, TIPO, VALOR_RATEIO) VALUES "
      "(1, 1, 2, 'E', 600), (2, 1, 3, 'E', 400)");
  NaNotaAntigaSemGravar(101, [&](TF_Nota_Entrada_Detalhe& d) {
    d.PageControl1->userSelect(d.tsDocumentosRelacionados);
    ASSERT_TRUE(d.q_DocumentosRelacionados->Locate("ID_NOTA_ENTRADA_DOCUMENTOS", Variant(1)));
    ui.onModal<Dialogo>([&](Dialogo& f) {
      EXPECT_EQ(d.q_DocumentosRelacionados->State(), dsEdit);
      DigitaESalva(f, "", "", "600,01",
                   "Atenção! O valor do Rateio dos documentos referenciados de Entrada R$ "
                   "1000,01 ultrapassou");
      DigitaESalva(f, "", "", "550,00", "");
    });
    d.ModificaDocRelacionado1->userClick();
  });
  ui.verifyAllConsumed();
  EXPECT_DOUBLE_EQ(db.value("SELECT VALOR_RATEIO FROM VORTA_MAT.NOTA_ENTRADA_DOCUMENTOS WHERE "
                            "ID_NOTA_ENTRADA_DOCUMENTOS = 1")
                       .AsFloat(),
                   550);
  EXPECT_EQ(db.count("VORTA_MAT.NOTA_ENTRADA_DOCUMENTOS"), 2);
}

// Shares are kept to the cent: what the stored floats leave below a cent is
// nothing left, and a typed fraction of a cent is no share.
TEST_F(RelacionadosAntigaTest, SharesAreKeptToTheCent) {
  RateioManual(300.3);
  db.exec(
      "INSERT INTO VORTA_MAT.NOTA_ENTRADA_DOCUMENTOS (ID_NOTA_ENTRADA_DOCUMENTOS, "
      "SEQUENCIAL_NOTA_ENTRADA, NOTA_ENTRADA_RELACIONADA, TIPO, VALOR_RATEIO) VALUES "
      "(1, 1, 2, 'E', 100.1), (2, 1, 3, 'E', 200.2)");
  NaNotaAntigaSemGravar(101, [&](TF_Nota_Entrada_Detalhe& d) {
    d.PageControl1->userSelect(d.tsDocumentosRelacionados);
    EXPECT_EQ(d.retornaValorPendenteRel(), 0);
    ui.onModal<Dialogo>([&](Dialogo& f) {
      EXPECT_EQ(d.q_DocumentosRelacionados->FieldByName("VALOR_RATEIO")->AsFloat(), 0);
      for (const char* rateio : {"", "0,004"})
        DigitaESalva(f, rateio[0] ? "" : "105", "1", rateio,
                     "Atenção! Quando a opção Rateio Manual estiver selecionada");
      SaiDoDialogo(f);
    });
    d.b_addDocumentosRelacionados->userClick();
  });
  ui.verifyAllConsumed();
  EXPECT_EQ(db.count("VORTA_MAT.NOTA_ENTRADA_DOCUMENTOS"), 2);
}

// The type offers "Rateio Manual" only for incoming notes and can change
// only while the note relates nothing; a row the import could not find is
// deleted, never changed.
TEST_F(RelacionadosAntigaTest, TheTypeIsLockedWhileRowsExistAndAnInconsistencyIsOnlyDeleted) {
  db.exec(
      "INSERT INTO VORTA_MAT.NOTA_ENTRADA_DOCUMENTOS (ID_NOTA_ENTRADA_DOCUMENTOS, "
      "SEQUENCIAL_NOTA_ENTRADA, TIPO, MODELO, NUMERO_DOCUMENTO) VALUES (1, 1, 'I', 'NFE', 555)");
  NaNotaAntigaSemGravar(101, [&](TF_Nota_Entrada_Detalhe& d) {
    d.PageControl1->userSelect(d.tsDocumentosRelacionados);
    ASSERT_EQ(d.q_DocumentosRelacionados->RecordCount(), 1);
    EXPECT_FALSE(d.dbcomboTipo->Enabled());
    ui.expectDlg(mtWarning,
                 "Operação Não Permitida! Não é possível alterar este registro pois não foi "
                 "encontrado no sistema após a importação!Por favor, exclua e lance-o novamente!");
    d.B_modificaRef->userClick();
    ui.expectDlg(mtConfirmation, "Confirma exclusão do registro?").reply(mrYes);
    d.b_delDocumentosRelacionados->userClick();
    EXPECT_TRUE(d.dbcomboTipo->Enabled());
    d.dbcomboTipo->userSelect("Nota Saída");
    EXPECT_FALSE(d.checkRateioManual->Visible());
    EXPECT_EQ(d.MainTable->FieldByName("RATEIO_MANUAL")->AsInteger(), 0);
    d.dbcomboTipo->userSelect("Nota Entrada");
    EXPECT_TRUE(d.checkRateioManual->Visible());
    EXPECT_TRUE(d.checkRateioManual->Enabled());
  });
  ui.verifyAllConsumed();
  EXPECT_EQ(db.count("VORTA_MAT.NOTA_ENTRADA_DOCUMENTOS"), 0);
}

// A romaneio typed alone relates its open notes and those of the romaneios
// it is the master of, in the one save of the dialog: a refused save leaves
// none of them, and the row that only named the romaneio is not kept.
TEST_F(RelacionadosAntigaTest, AWholeRomaneioIsRelatedInOneSaveOrNotAtAll) {
  for (const char* sql : {
           "UPDATE VORTA_MAT.NOTA_ENTRADA SET TIPO_DOCUMENTOS_RELACIONADOS = 'NS'",
           "INSERT INTO VORTA_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, SEQUENCIAL_ROMANEIO_MESTRE, "
           "TRANSBORDO_CARGA, SEQUENCIAL_TRANSPORTADORA) VALUES (9, NULL, 0, 60), (10, 9, 1, 60), "
           "(11, 9, 0, 60)",
           // Romaneio 9 was carried by the note's supplier as a transport company.
           "INSERT INTO VORTA_VEN.TRANSPORTADORA (SEQUENCIAL_TRANSPORTADORA, ID_ENTIDADE, "
           "RAZAO_SOCIAL) VALUES (60, 150, 'BOI GORDO TRANSPORTES')",
           "INSERT INTO VORTA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, "
           "SEQUENCIAL_ROMANEIO, SITUACAO) VALUES (90, 900, 9, 'A'), (91, 901, 10, 'A'), "
           "(92, 902, 11, 'A'), (93, 903, 9, 'C')",
       })
    db.exec(sql);
  auto romaneio = [&](TF_Nota_Entrada_Detalhe& d, const std::string& recusa, bool falha) {
    ui.onModal<Dialogo>([&](Dialogo& f) {
      ASSERT_EQ(f.pc_Notas->ActivePage(), f.ts_nota_saida);
      f.edtRomaneio->typeAndLeave("9");
      if (!recusa.empty()) ui.expectDlg(mtError, recusa).containing();
      f.B_Grava->userClick();
      if (!recusa.empty() || falha) SaiDoDialogo(f);
    });
    d.b_addDocumentosRelacionados->userClick();
  };
  NaNotaAntigaSemGravar(101, [&](TF_Nota_Entrada_Detalhe& d) {
    d.PageControl1->userSelect(d.tsDocumentosRelacionados);
    // The database refuses to drop the row that only named the romaneio,
    // after the romaneio's notes were written.
    ASSERT_EQ(sqlite3_exec(db.connection().Native(),
                           "CREATE TRIGGER SO_ROMANEIO_PRESO BEFORE DELETE ON "
                           "\"vorta_mat.nota_entrada_documentos\" BEGIN SELECT RAISE(ABORT, "
                           "'bloqueado'); END",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    romaneio(d, "", true);
    EXPECT_EQ(takeErrors().size(), 1u);
    EXPECT_EQ(db.count("VORTA_MAT.NOTA_ENTRADA_DOCUMENTOS"), 0);
    sqlite3_exec(db.connection().Native(), "DROP TRIGGER SO_ROMANEIO_PRESO", nullptr, nullptr,
                 nullptr);
    romaneio(d, "", false);
    romaneio(d, "Não existem notas disponíveis para o romaneio informado!", false);
  });
  ui.verifyAllConsumed();
  auto r = db.exec(
      "SELECT NOTA_SAIDA_RELACIONADA, SEQUENCIAL_ROMANEIO, TIPO FROM "
      "VORTA_MAT.NOTA_ENTRADA_DOCUMENTOS ORDER BY NOTA_SAIDA_RELACIONADA");
  ASSERT_EQ(r.Rows.size(), 3u);
  EXPECT_EQ(r.Rows[0][0].AsInteger(), 90);
  // the transshipped load is stored under its master, the other under its own
  EXPECT_EQ(r.Rows[1][0].AsInteger(), 91);
  EXPECT_EQ(r.Rows[1][1].AsInteger(), 9);
  EXPECT_EQ(r.Rows[2][0].AsInteger(), 92);
  EXPECT_EQ(r.Rows[2][1].AsInteger(), 11);
  for (const auto& linha : r.Rows) EXPECT_EQ(linha[2].AsString(), "S");
}

}  // namespace
