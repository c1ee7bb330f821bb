// Voiding ranges of NF-e, NFS-e and CT-e numbers at the tax authority
// through the document-manager stand-in: a range is stored only once the
// authority voided it, with its protocol.
#include "edocs/console/OperacoesEdoc.h"
#include "edocs/console/U_eDoc.h"
#include "edocs/dialogs/U_Inutilizacao_CTe.h"
#include "edocs/dialogs/U_Inutilizacao_eDoc.h"
#include "edocs/tests/EdocsTest.h"
#include "frame/C_PesquisaGlobal5.h"
#include "platform/ui/DBCtrls.h"

namespace vorta {

namespace {

using Manager = edoc::ManagerEdocStandIn;

// The dialog asks this before it reports any outcome, even for a range it goes on to refuse, so
// Inutiliza expects it ahead of every result message.
const char* const kConfirma = "Deseja realmente Inutilizar essa faixa de numeração?";
// The `&`, `=` and `;` are the marks that separate fields in form bodies and cookies. A reason
// sent without encoding would arrive cut into several fields, so comparing it whole at the manager
// and in the table proves that it travelled as one value.
const char* const kMotivo = "Numeração pulada & série=1; falha";

// The helpers take the base type TInutilizacao, so the same typing steps drive the NF-e dialog
// here and the CT-e dialog in the fixture derived from this one. A test types a range through
// them, then compares what the manager recorded with what reached the database.
class InutilizacaoNFe : public EdocsTest {
 protected:
  // Types a range into the open dialog and asks for the voiding; the
  // dialog then shows `mensagem` (the start of it with `parcial`).
  void Inutiliza(TInutilizacao& d, const std::string& serie, const std::string& inicial,
                 const std::string& final, const std::string& motivo, TMsgDlgType tipo,
                 const std::string& mensagem, bool parcial = false) {
    d.edtSerie->typeAndLeave(serie);
    d.edtNumeroInicial->typeAndLeave(inicial);
    d.edtNumeroFinal->typeAndLeave(final);
    d.edtMotivo->typeAndLeave(motivo);
    // Both expectations must be queued before the click, because the click itself brings up the
    // dialogs: first the question, answered with yes, then the outcome.
    ui.expectDlg(mtConfirmation, kConfirma).reply(mrYes);
    auto& depois = ui.expectDlg(tipo, mensagem);
    if (parcial) depois.containing();
    d.B_Grava->userClick();
  }
  void Inutilizada(TInutilizacao& d, const std::string& serie, const std::string& inicial,
                   const std::string& final, const std::string& motivo) {
    Inutiliza(d, serie, inicial, final, motivo, mtInformation, "Inutilização de número homologado");
  }
  // The console's voiding dialog on a note's page; `pessoa` works it.
  void Abre(const std::function<void(TF_Inutilizacao_eDoc&)>& pessoa) {
    // The billed note only provides a page whose button can be clicked; the ranges typed later
    // have nothing to do with its number.
    const int nota = Fatura(1)[0];
    Nota(nota, [&](TF_eDoc& f) {
      // The handler is registered before the click that opens the dialog. It closes the dialog
      // after `pessoa` has run, so that the modal call ends and the click can return.
      ui.onModal<TF_Inutilizacao_eDoc>([&](TF_Inutilizacao_eDoc& d) {
        pessoa(d);
        d.Close();
      });
      f.btnInutiliza->userClick();
    });
  }
  // Counts the rows in the table itself, whatever the dialog lists, so a test can tell a refused
  // range from a stored one.
  long long Inutilizadas() { return db.count("VORTA_MAT.INUTILIZACAO_NFE"); }
};

TEST_F(InutilizacaoNFe, AVoidedRangeIsStoredWithItsProtocolAndListed) {
  Abre([&](TF_Inutilizacao_eDoc& d) {
    // Type 0 is what the dialog has when opened from a note's page; for service notes the type is
    // set to 1 beforehand.
    EXPECT_EQ(d.TipoInutilizacao(), 0);
    Inutilizada(d, "1", "101", "105", kMotivo);
    // A success moves the range from one query to the other: it now appears among the voided ones,
    // and the entry query is empty again.
    EXPECT_EQ(d.Q_Inutilizadas->RecordCount(), 1);
    EXPECT_TRUE(d.Q_Inutilizacao->IsEmpty());
  });
  auto feitas = manager.Inutilizacoes();
  ASSERT_EQ(feitas.size(), 1u);
  EXPECT_EQ(feitas[0].Tipo, "nfe");
  // The manager gets the CNPJ as digits only and the year as two digits.
  EXPECT_EQ(feitas[0].Cnpj, "11222333000181");
  EXPECT_EQ(feitas[0].Ano, "24");
  EXPECT_EQ(feitas[0].Serie, "1");
  EXPECT_EQ(feitas[0].Inicial, "101");
  EXPECT_EQ(feitas[0].Final, "105");
  EXPECT_EQ(feitas[0].Justificativa, kMotivo);  // one field, however it is typed
  auto linha = db.exec(
                     "SELECT NUMERO_PROTOCOLO, CODIGO_EMPRESA, INDICADOR_OPERACAO, MOTIVO, "
                     "USUARIO_CRIACAO, DATA_CRIACAO, NUMERO_INICIAL, NUMERO_FINAL "
                     "FROM VORTA_MAT.INUTILIZACAO_NFE")
                   .Rows;
  ASSERT_EQ(linha.size(), 1u);
  // The protocol must be the very one the manager issued, which ties the stored row to this
  // voiding.
  EXPECT_EQ(linha[0][0].AsString(), feitas[0].Protocolo);
  EXPECT_EQ(linha[0][1].AsInteger(), 1);
  EXPECT_EQ(linha[0][2].AsInteger(), 1);
  EXPECT_EQ(linha[0][3].AsString(), kMotivo);
  EXPECT_EQ(linha[0][4].AsString(), "VORTA");
  EXPECT_EQ(linha[0][5].AsFloat(), kInicio);
  EXPECT_EQ(linha[0][6].AsInteger(), 101);
  EXPECT_EQ(linha[0][7].AsInteger(), 105);
}

TEST_F(InutilizacaoNFe, TheRangeIsCheckedBeforeAnythingIsSent) {
  // The last two cases probe the length of the reason. "Numeração pul" has 13 characters and
  // "Numeração pula" 14, and both are refused, while the 15 of "Numeração pulad" pass further
  // down. As `ç` and `ã` take two bytes each in UTF-8, those 13 characters are already 15 bytes,
  // so a check that counted bytes would let them through.
  struct Caso {
    std::string serie, inicial, final, motivo;
    TMsgDlgType tipo;
    std::string mensagem;
  } casos[] = {
      {"1", "", "5", kMotivo, mtError, "O Campo faixa inicial deve ser preenchido!"},
      {"1", "5", "", kMotivo, mtError, "O Campo faixa final deve ser preenchido!"},
      {"", "5", "6", kMotivo, mtError, "O Campo Série deve ser preenchido!"},
      {"1", "6", "5", kMotivo, mtWarning,
       "O campo faixa inicial não pode ser maior que o campo faixa final!"},
      {"1", "5", "6", "Numeração pul", mtError,
       "O Campo motivo deve ser preenchido e ter mais de 15 caracteres!"},
      {"1", "5", "6", "Numeração pula", mtError,
       "O Campo motivo deve ser preenchido e ter mais de 15 caracteres!"},
  };
  Abre([&](TF_Inutilizacao_eDoc& d) {
    // All cases run in one open dialog, so each refusal must also leave it ready to take the next
    // range.
    for (const Caso& c : casos) {
      Inutiliza(d, c.serie, c.inicial, c.final, c.motivo, c.tipo, c.mensagem);
    }
    // Fifteen characters are enough; one number is a range.
    Inutilizada(d, "1", "7", "7", "Numeração pulad");
  });
  auto feitas = manager.Inutilizacoes();
  // One voiding at the manager means that none of the six refused ranges reached it, only the
  // range 7 to 7.
  ASSERT_EQ(feitas.size(), 1u);
  EXPECT_EQ(feitas[0].Inicial, "7");
  EXPECT_EQ(feitas[0].Final, "7");
  EXPECT_EQ(Inutilizadas(), 1);
}

TEST_F(InutilizacaoNFe, ARefusedOrFailedRequestStoresNothingAndKeepsTheRange) {
  // Every failure message starts with this text, which ends in a carriage return; what follows
  // depends on the reply.
  const std::string erro = "Problemas ao inutilizar faixa de numeração!\r";
  // The text shown is cut at the commas of the reply. "Rejeição,563,Já existe..." leaves what
  // follows the second comma, and "135|102|15/03/2024,rejeicao, faixa já usada" leaves " faixa já
  // usada" with its leading blank. With a single comma, as in "135|103|15/03/2024,Lote recebido",
  // the text after it is shown, and without a comma the whole reply is. An empty `mensagem` marks
  // the HTTP failure, where only the opening text is compared.
  struct Caso {
    const char* nome;
    Manager::Comportamento resposta;
    std::string mensagem;
  } casos[] = {
      // The authority's refusal shows what follows its second comma.
      {"rejeicao", Manager::Responder("Rejeição,563,Já existe pedido de Inutilização"),
       erro + "Já existe pedido de Inutilização"},
      // "|102|" is not enough beside a rejection in any letter case.
      {"102 rejeitado", Manager::Responder("135|102|15/03/2024,rejeicao, faixa já usada"),
       erro + " faixa já usada"},
      {"erro do manager", Manager::Recusar("Certificado vencido"),
       erro + "EXCEPTION|EspdManException|Certificado vencido"},
      {"sem 102", Manager::Responder("135|103|15/03/2024,Lote recebido"), erro + "Lote recebido"},
      {"http", Manager::FalharHttp(500), ""},
  };
  Abre([&](TF_Inutilizacao_eDoc& d) {
    for (const Caso& c : casos) {
      SCOPED_TRACE(c.nome);
      // The answer is programmed just before the click that will consume it, so each pass of the
      // loop meets its own reply.
      manager.Programa("nfe", "inutiliza", c.resposta);
      Inutiliza(d, "1", "20", "21", kMotivo, mtError, c.mensagem.empty() ? erro : c.mensagem,
                c.mensagem.empty());
      // The entry record still holds the typed number after the failure, so the clerk can try
      // again without typing the range anew.
      EXPECT_EQ(d.Q_Inutilizacao->FieldByName("NUMERO_INICIAL")->AsString(), "20");
    }
  });
  EXPECT_EQ(Inutilizadas(), 0);
  EXPECT_TRUE(manager.Inutilizacoes().empty());
}

TEST_F(InutilizacaoNFe, ServiceNotesGoToTheirOwnVerbAndListTheirSeries) {
  // The sales parameter names 'S' as the series of service notes, and the list below is filtered
  // by it.
  ParametroVendas("SERIE_NFSE", "'S'");
  // Only row 902 may be listed: 901 has another series, 903 has no protocol and so was never
  // voided, and 904 belongs to company 2.
  db.exec(
      "INSERT INTO VORTA_MAT.INUTILIZACAO_NFE (ID_INUTILIZACAO_NFE, SERIE, NUMERO_INICIAL, "
      "NUMERO_FINAL, NUMERO_PROTOCOLO, CODIGO_EMPRESA, DATA_CRIACAO) VALUES "
      "(901, '1', 1, 2, 'P1', 1, 45000), (902, 'S', 3, 4, 'P2', 1, 45001), "
      "(903, 'S', 5, 6, NULL, 1, 45002), (904, 'S', 7, 8, 'P4', 2, 45003)");
  Owned<TF_Inutilizacao_eDoc> d(make<TF_Inutilizacao_eDoc>(&Application(), "F"));
  // The type is set before the dialog is shown, because both the list it opens with and the verb
  // it sends to depend on it.
  d->setarTipoInutilizacao(1);
  ui.onModal<TF_Inutilizacao_eDoc>([&](TF_Inutilizacao_eDoc& f) {
    EXPECT_EQ(f.Q_Inutilizadas->RecordCount(), 1);
    EXPECT_EQ(f.Q_Inutilizadas->FieldByName("NUMERO_PROTOCOLO")->AsString(), "P2");
    Inutilizada(f, "S", "9", "9", kMotivo);
    f.Close();
  });
  d->ShowModal();
  EXPECT_EQ(manager.Requisicoes("nfse", "inutiliza").size(), 1u);
  EXPECT_TRUE(manager.Requisicoes("nfe", "inutiliza").empty());
}

// ---- CT-e ---------------------------------------------------------------------------

class InutilizacaoCTe : public InutilizacaoNFe {
 protected:
  InutilizacaoCTe() {
    // The emitter search runs on this global form, so it must exist before a test clicks the
    // search button.
    F_PesquisaGlobal5 = make<TF_PesquisaGlobal5>(&Application(), "F_PesquisaGlobal5");
    // Carriers of the plant: 300 is the company itself, 310 another one; the
    // fixture's carrier 101 issues no CT-e.
    db.exec(
        "INSERT INTO VORTA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, CPF_CNPJ) VALUES "
        "(300, 3000, 'FRIGORIFICO MODELO TRANSPORTES', '11.222.333/0001-81'), "
        "(310, 3100, 'RODOCARNE LTDA', '44.555.666/0001-77')");
    db.exec(
        "INSERT INTO VORTA_VEN.TRANSPORTADORA (SEQUENCIAL_TRANSPORTADORA, ID_ENTIDADE, "
        "RAZAO_SOCIAL, GERAR_CONHECIMENTO_TRANSPORTE) VALUES (30, 300, 'FRIGORIFICO MODELO', 1), "
        "(31, 310, 'RODOCARNE', 1)");
    // The user's companies are cleared first, so that company 1 is the only one left to choose
    // from.
    db.exec("DELETE FROM VORTA.EMPRESA_USUARIO");
    db.exec("INSERT INTO VORTA.EMPRESA_USUARIO (USERNAME, CODIGO_EMPRESA) VALUES (USER, 1)");
    // The manager knows the account of the other carrier only. A test that sends under the
    // company's own CNPJ has to add that account itself.
    manager.AceitaConta({"44555666000177", "1", "edoc", kSenha});
  }
  void TearDown() override {
    // The global is cleared before the base teardown, so nothing can reach the search form through
    // it from then on.
    F_PesquisaGlobal5 = nullptr;
    InutilizacaoNFe::TearDown();
  }
  // Tests read the columns by position: 0 is the emitter's entity, 1 the company, 2 the protocol
  // and 3 the series. A change to the SELECT list must keep that order.
  std::vector<std::vector<Variant>> Linhas() {
    return db
        .exec(
            "SELECT ID_ENTIDADE_EMIT, CODIGO_EMPRESA, NUMERO_PROTOCOLO, SERIE FROM "
            "VORTA_FIS.CTE_INUTILIZACAO ORDER BY ID_CTE_INUTILIZACAO")
        .Rows;
  }
  // This hides the inherited Abre, so CT-e tests always get the CT-e dialog. `emitente` is a
  // carrier's code such as 3100, not its entity id 310, and 0 leaves the choice to the dialog's
  // default. It is assigned before ShowModal because the dialog is already filled in for that
  // emitter when the handler runs.
  void Abre(int emitente, const std::function<void(TF_Inutilizacao_CTe&)>& pessoa) {
    Owned<TF_Inutilizacao_CTe> d(make<TF_Inutilizacao_CTe>(&Application(), "F"));
    d->Emitente_CTe = emitente;
    ui.onModal<TF_Inutilizacao_CTe>([&](TF_Inutilizacao_CTe& f) {
      pessoa(f);
      f.Close();
    });
    d->ShowModal();
  }
};

TEST_F(InutilizacaoCTe, TheRangeGoesOutUnderTheCarriersCnpj) {
  Abre(3100, [&](TF_Inutilizacao_CTe& d) {
    EXPECT_EQ(d.lblEmitente->Caption, "RODOCARNE LTDA");
    EXPECT_EQ(d.cbEmpresa->Text(), "( 01) FRIGORIFICO MODELO LTDA");
    Inutilizada(d, "7", "30", "31", kMotivo);
    // Ready for the next range of the same emitter.
    EXPECT_TRUE(d.Q_Inutilizacao->FieldByName("SERIE")->IsNull());
    EXPECT_EQ(d.Q_Inutilizadas->RecordCount(), 1);
  });
  auto pedidos = manager.Requisicoes("cte", "inutiliza");
  ASSERT_EQ(pedidos.size(), 1u);
  EXPECT_EQ(pedidos[0].Campos["cnpj"], "44555666000177");
  EXPECT_EQ(pedidos[0].Campos["CTIni"], "30");
  // The file is compared as a whole, which pins the order of its lines, the CRLF after each one
  // and the reason left as typed within its line.
  EXPECT_EQ(pedidos[0].Campos["arquivo"],
            "Ano=24\r\ncnpj=44555666000177\r\nSerie=7\r\nCTIni=30\r\nCTFin=31\r\n"
            "Justificativa=" +
                std::string(kMotivo) + "\r\n");
  auto linhas = Linhas();
  ASSERT_EQ(linhas.size(), 1u);
  // The row stores the entity id 310, although the dialog was opened with the code 3100.
  EXPECT_EQ(linhas[0][0].AsInteger(), 310);
  EXPECT_EQ(linhas[0][2].AsString(), manager.Inutilizacoes()[0].Protocolo);
}

TEST_F(InutilizacaoCTe, TheCompanyItselfIsTheDefaultEmitter) {
  // The default emitter has the company's own CNPJ, and the request logs in under it, so this
  // account is needed for the voiding to succeed.
  manager.AceitaConta({"11222333000181", "1", "edoc", kSenha});
  Abre(0, [&](TF_Inutilizacao_CTe& d) {
    // Entity 300 is found through its CNPJ, 11.222.333/0001-81, which is the company's. The field
    // shows its code, 3000, while EmitenteDefault gives its id, 300.
    EXPECT_EQ(d.edtEmitente->Text(), "3000");
    EXPECT_EQ(d.EmitenteDefault(), 300);
    Inutilizada(d, "7", "1", "1", kMotivo);
  });
  ASSERT_EQ(Linhas().size(), 1u);
  EXPECT_EQ(Linhas()[0][0].AsInteger(), 300);
  EXPECT_EQ(Linhas()[0][1].AsInteger(), 1);  // a company with its own carrier keeps the row
}

TEST_F(InutilizacaoCTe, ACompanyWithoutACarrierOfItsOwnStoresRowsWithoutCompany) {
  // With this CNPJ no carrier matches the company any more, so there is no default emitter and the
  // field starts empty.
  db.exec("UPDATE VORTA_VEN.ENTIDADE SET CPF_CNPJ = '99.999.999/0001-99' WHERE ID_ENTIDADE = 300");
  Abre(0, [&](TF_Inutilizacao_CTe& d) {
    EXPECT_EQ(d.EmitenteDefault(), 0);
    EXPECT_EQ(d.edtEmitente->Text(), "");
    Inutiliza(d, "7", "1", "1", kMotivo, mtError, "O Emitente deve ser preenchido!");
    // The clerk picks the carrier in the search.
    ui.onModal<TF_PesquisaGlobal5>([](TF_PesquisaGlobal5& p) {
      p.Word_Search->typeText("RODO");
      p.B_Localiza->userClick();
    });
    // The search form opens inside this click, which is why its handler is registered first.
    // "RODO" finds RODOCARNE LTDA, and its code 3100 is carried back to the dialog.
    d.btnPesquisaEmitente->userClick();
    EXPECT_EQ(d.edtEmitente->Text(), "3100");
    Inutilizada(d, "7", "1", "1", kMotivo);
  });
  ASSERT_EQ(Linhas().size(), 1u);
  EXPECT_EQ(Linhas()[0][0].AsInteger(), 310);
  // The company column stays null even though the row has an emitter: it is filled only when the
  // company has a carrier of its own, as in the test before this one.
  EXPECT_TRUE(Linhas()[0][1].IsNull());
}

TEST_F(InutilizacaoCTe, ACompanyWithoutManagerParametersIsRefusedBeforeSending) {
  db.exec("DELETE FROM VORTA_NFE.PARAMETROS");
  Abre(3100, [&](TF_Inutilizacao_CTe& d) {
    Inutiliza(d, "7", "1", "1", kMotivo, mtError,
              "Parâmetros não cadastrados para empresa 1! Por Favor verifique!");
  });
  // Without arguments Requisicoes covers every document type and verb, so an empty list shows that
  // the manager was not contacted at all.
  EXPECT_TRUE(manager.Requisicoes().empty());
  EXPECT_TRUE(Linhas().empty());
}

// The console's CT-e operations open the voiding dialog on the console, for
// the emitter chosen there.
TEST_F(InutilizacaoCTe, TheConsoleOpensTheDialogForItsEmitter) {
  F_eDoc = make<TF_eDoc>(&Application(), "F_eDoc");
  F_eDoc->Emitente_CTe = 3100;
  // The starting values differ from the expected ones, so the checks at the end also fail if the
  // dialog never opens. The handler copies what it sees because the dialog is closed by the time
  // of the checks.
  int emitente = 0;
  TComponent* dono = nullptr;
  ui.onModal<TF_Inutilizacao_CTe>([&](TF_Inutilizacao_CTe& f) {
    emitente = f.Emitente_CTe;
    dono = f.Owner();
    f.Close();
  });
  F_eDoc->operacoes(TTipoDocumentoEdoc::CTe).Inutilizar();
  EXPECT_EQ(emitente, 3100);
  EXPECT_EQ(dono, F_eDoc);
}

}  // namespace
}  // namespace vorta
