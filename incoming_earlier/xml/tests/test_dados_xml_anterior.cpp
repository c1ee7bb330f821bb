// The earlier list's "&Importa XML": the document fetched or read, checked
// against the notes, the company, the suppliers and the CT-e's taker, and
// opened on the mapping form of its layout.
#include <gtest/gtest.h>

#include "incoming/U_Nota_Entrada_DE_PARA_Produtos.h"
#include "incoming_earlier/xml/U_Nota_Entrada_DE_PARA_Produtos_V2.h"
#include "incoming_earlier/xml/tests/ImportacaoXMLAnteriorTest.h"
#include "platform/core/Exceptions.h"

namespace vorta {
namespace {

// The tests share one shape: what the manager answers and what the tables hold is set first, then
// the messages and forms expected are queued on ui, and only then is the import started, by the
// list's button or by dialogo->ImportaXML. That call runs the queued handlers inside itself, so an
// expectation queued after it would come too late, and whatever a handler captures by reference
// must outlive it.
class DadosXMLAnterior : public ImportacaoXMLAnteriorTest {
 protected:
  // The clerk works the dialog the list opened, then closes it. The handler
  // runs after this returns, so it keeps its own copy of what the clerk does.
  void NoDialogo(std::function<void(TF_Dados_XML&)> pessoa) {
    // The function is moved into the stored handler because the parameter is gone by the time the
    // dialog shows. The lambdas the tests pass may still capture their own locals by reference,
    // since those live until ImportaXML has returned.
    ui.onModal<TF_Dados_XML>([pessoa = std::move(pessoa)](TF_Dados_XML& d) {
      pessoa(d);
      // The dialog is closed here, after the mapping form or the refusal that the import click
      // raised has ended, so a test's function closes only the mapping form it opened itself.
      d.Close();
    });
  }
};

// The list's button opens the dialog for its company; an NF-e 4.00 reaches
// the V3 form loaded, after the clerk is told what to give first; the list
// reads its notes again afterwards. The company's CGC is kept with
// punctuation: the recipient check compares the digits.
TEST_F(DadosXMLAnterior, TheListImportsAnNFe400OnTheV3Form) {
  manager.XmlFornecedor(kChave400, Amostra("nfe_400.xml"));
  AbreAntiga();
  // The flag is set inside the form's handler and read at the end: without it, an import that
  // never reached the form would skip every check in the handler and still look like a pass.
  bool mostrada = false;
  NoDialogo([&](TF_Dados_XML& d) {
    d.edt_ChaveAcesso->SetText(kChave400);
    // This message and the form's handler are queued from inside the dialog's handler because the
    // import click below is what raises them, the message before the form.
    ui.expectDlg(mtInformation,
                 "Por favor, informe a data de entrada e a categoria de entrada da nota para que "
                 "os itens sejam exibidos!");
    ui.onModal<TF_Nota_Entrada_DE_PARA_Produtos_V3>([&](TF_Nota_Entrada_DE_PARA_Produtos_V3& f) {
      mostrada = true;
      EXPECT_EQ(f.Caption, "Importação de XML CTe 3.00 e NFe 4.00");
      EXPECT_EQ(f.L_Documento->Caption, "12345");
      EXPECT_EQ(f.L_Remetente->Caption, "INSUMOS DO CAMPO");
      EXPECT_EQ(f.L_Valor->Caption, "3382.50");
      EXPECT_EQ(f.codigo_fornecedor, 7);
      EXPECT_EQ(f.ChaveAcessoNFe, std::string("NFe") + kChave400);
      EXPECT_EQ(f.edt_DataEmi->Text(), "01/12/2026");
      EXPECT_FALSE(f.edt_DataEmi->Enabled());
      // The last of the two volumes.
      EXPECT_EQ(f.PesoBruto, "20.100");
      EXPECT_EQ(f.EspVol, "CAIXA");
      EXPECT_EQ(f.PlacaTransporte, "ABC1D23");
      EXPECT_FALSE(f.pTituloPagar->Visible());
      EXPECT_FALSE(f.grpDocReferenciados->Visible());
      TMemTable* t = f.RxMTitulos;
      ASSERT_EQ(t->RecordCount(), 2);
      t->First();
      // The two titles of 1691.25 add up to the 3382.50 shown as the note's value. The first falls
      // due on 31/12/2026, thirty days after the emission of 01/12/2026.
      EXPECT_DOUBLE_EQ(t->FieldByName("Valor")->AsFloat(), 1691.25);
      EXPECT_EQ(t->FieldByName("NumeroDuplicata")->AsString(), "001");
      EXPECT_EQ(DateToStr(t->FieldByName("DataVencimento")->AsDateTime()), "31/12/2026");
      EXPECT_EQ(t->FieldByName("Fornecedor")->AsFloat(), 7);
      EXPECT_EQ(t->FieldByName("RazaoSocial")->AsString(), "INSUMOS DO CAMPO");
      EXPECT_EQ(t->FieldByName("Sequencial")->AsInteger(), 1);
      t->Next();
      EXPECT_EQ(t->FieldByName("Sequencial")->AsInteger(), 2);
      EXPECT_TRUE(f.Confere);
      f.Close();
    });
    d.B_Importa->userClick();
  });
  antiga->btnImportaXML->userClick();
  EXPECT_TRUE(mostrada);
  // The recipient is kept as its fourteen bare digits, and the dialog's global can still be read
  // here, after the dialog was closed.
  EXPECT_EQ(F_Dados_XML->CNPJDestinatario, "98765432000110");
  // The form's global has to be null again once the form is done with, or later code testing it
  // would reach a form that no longer exists.
  EXPECT_EQ(F_Nota_Entrada_DE_PARA_Produtos_V3, nullptr);
  ui.verifyAllConsumed();
}

// The cases run in this order on one database and each inherits what the earlier ones changed, so
// they can't be reordered or run alone. Together they also fix the order of the checks: the
// layout's version, the key already entered, the recipient, then the supplier.
TEST_F(DadosXMLAnterior, NFeRefusalsShowNoForm) {
  const std::string nfe = Amostra("nfe_400.xml");
  struct Caso {
    const char* nome;
    std::function<void()> prepara;
    std::function<void()> espera;
  } casos[] = {
      // The manager's error answer is found in any letter case; its message
      // is what follows the second delimiter.
      {"error answer",
       [&] {
         // The delimiter is set here because the message is cut at it:
         // "exception;EspdManException;Grupo sem acesso" leaves "Grupo sem acesso" after the
         // second semicolon.
         db.exec("UPDATE VORTA_NFE.PARAMETROS SET EDOC_DELIMITADOR = ';'");
         manager.XmlFornecedor(kChave400, "exception;EspdManException;Grupo sem acesso");
       },
       [&] { ui.expectBox("Grupo sem acesso").withCaption("Erro ao importar XML"); }},
      {"no version", [&] { manager.XmlFornecedor(kChave400, "<nfeProc><NFe/></nfeProc>"); },
       [&] {
         // The document has no versao text at all, so VersaoNFe gives an empty version and the
         // import has no layout to open.
         ui.expectDlg(mtWarning,
                      "Versão de XML não suportada! Apenas permitida versão 2.00, 3.10 e 4.00 do "
                      "layout da NFe!");
       }},
      {"already entered",
       [&] {
         // From this case on the manager answers the key with a good document, and the two cases
         // below depend on that answer still being there.
         manager.XmlFornecedor(kChave400, nfe);
         // The entry date is stored as a day number counted from 30/12/1899: 45366 is 15/03/2024,
         // the date the message has to show.
         db.exec(std::string("INSERT INTO VORTA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, "
                             "CODIGO_EMPRESA, NOTA_ENTRADA, DATA_ENTRADA, CHAVE_ACESSO_NFE) VALUES "
                             "(1, 1, 12345, 45366, '") +
                 kChave400 + "')");
       },
       [&] {
         ui.expectDlg(mtError,
                      "Uma nota de entrada com esta chave de acesso já existe cadastrada no "
                      "sistema\r\rDocumento: 12345\rData de Entrada: 15/03/2024");
       }},
      {"another recipient in production",
       [&] {
         // Moving the stored note to company 2 takes it out of the way of the duplicate check,
         // which would otherwise refuse the document before its recipient is compared.
         db.exec("UPDATE VORTA_MAT.NOTA_ENTRADA SET CODIGO_EMPRESA = 2");
         db.exec(
             "UPDATE VORTA_FIS.EMPRESA SET CGC = '98.765.432/0002-00' WHERE CODIGO_EMPRESA = 1");
         // The account goes with the company's new digits, 98765432000200, so the manager still
         // answers and the refusal comes from the comparison with the document's 98765432000110.
         manager.AceitaConta({"98765432000200", "7", "xmluser", kSenha});
       },
       [&] {
         ui.expectBox("CNPJ do Destinatário da Nota não confere com a Empresa selecionada.")
             .withCaption("Erro");
       }},
      {"unknown supplier",
       [&] {
         // The company still has the other CGC from the case before. Environment 2, homologation,
         // lets that difference pass, so the import gets as far as looking for the supplier.
         db.exec("UPDATE VORTA_NFE.PARAMETROS SET IDENTIFICACAO_AMBIENTE_NFE = 2");
         db.exec("DELETE FROM VORTA_MAT.FORNECEDOR WHERE CODIGO_FORNECEDOR = 7");
       },
       [&] { ui.expectBox("Fornecedor não cadastrado").withCaption("Importação XML"); }},
  };
  for (const auto& c : casos) {
    c.prepara();
    c.espera();
    NoDialogo([&](TF_Dados_XML& d) {
      d.edt_ChaveAcesso->SetText(kChave400);
      d.B_Importa->userClick();
    });
    // Only the refusal is queued for this call, with no handler for a mapping form, and
    // verifyAllConsumed then confirms that the message was really shown before the next case
    // begins.
    dialogo->ImportaXML(nullptr, Variant(1.0));
    takeErrors();
    ui.verifyAllConsumed();
  }
}

// The same key under another company, another recipient outside
// production: the V3 form opens.
TEST_F(DadosXMLAnterior, OtherCompanysKeyAndHomologationRecipientAreAccepted) {
  manager.XmlFornecedor(kChave400, Amostra("nfe_400.xml"));
  // This row has the document's own key but belongs to company 2, while the import is for company
  // 1: a duplicate counts only within the importing company.
  db.exec(std::string("INSERT INTO VORTA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, "
                      "CODIGO_EMPRESA, NOTA_ENTRADA, DATA_ENTRADA, CHAVE_ACESSO_NFE) VALUES "
                      "(1, 2, 12345, 45366, '") +
          kChave400 + "')");
  // Environment 2 is what lets the recipient through. The company's CGC changed below no longer
  // matches the document, and in production that alone is refused, as the refusals above show.
  db.exec("UPDATE VORTA_NFE.PARAMETROS SET IDENTIFICACAO_AMBIENTE_NFE = 2");
  db.exec("UPDATE VORTA_FIS.EMPRESA SET CGC = '98.765.432/0002-00' WHERE CODIGO_EMPRESA = 1");
  manager.AceitaConta({"98765432000200", "7", "xmluser", kSenha});
  bool mostrada = false;
  ui.onModal<TF_Nota_Entrada_DE_PARA_Produtos_V3>([&](TF_Nota_Entrada_DE_PARA_Produtos_V3& f) {
    mostrada = true;
    f.Close();
  });
  NoDialogo([&](TF_Dados_XML& d) {
    d.edt_ChaveAcesso->SetText(kChave400);
    d.B_Importa->userClick();
  });
  dialogo->ImportaXML(nullptr, Variant(1.0));
  EXPECT_TRUE(mostrada);
}

// A CT-e is the company's only when the company takes the service, in
// every environment.
TEST_F(DadosXMLAnterior, ACTeTakenBySomeoneElseIsRefused) {
  // Homologation excuses an NF-e's recipient but not a CT-e's taker, so the refusal below has to
  // come even with this setting.
  db.exec("UPDATE VORTA_NFE.PARAMETROS SET IDENTIFICACAO_AMBIENTE_NFE = 2");
  std::string cte = Amostra("cte_300.xml");
  const std::string proprio = Escreve("cte_proprio.xml", cte);
  // The 14 is the length of "<toma>3</toma>". Code 3 makes the recipient the taker and 0 the
  // sender, so one changed digit turns the company's CT-e into someone else's. The untouched text
  // was written to its file before this line and must stay so.
  cte.replace(cte.find("<toma>3</toma>"), 14, "<toma>0</toma>");
  const std::string alheio = Escreve("cte_alheio.xml", cte);

  ui.expectBox(
        "CNPJ do Tomador (12.345.678/0001-95) não confere com a Empresa selecionada "
        "(98.765.432/0001-10)")
      .withCaption("Erro");
  NoDialogo([&](TF_Dados_XML& d) {
    // Item 1 is the CT-e. With it chosen, the edit takes the path of a file instead of an access
    // key, which is why the CT-e tests write their samples to disk first.
    d.RGPTIPO->SetItemIndex(1);
    d.RGPTIPO->Click();
    d.edt_ChaveAcesso->SetText(alheio.substr(0, alheio.size() - 4));  // ".xml" is added
    d.B_Importa->userClick();
  });
  dialogo->ImportaXML(nullptr, Variant(1.0));
  ui.verifyAllConsumed();

  bool mostrada = false;
  ui.onModal<TF_Nota_Entrada_DE_PARA_Produtos_V3>([&](TF_Nota_Entrada_DE_PARA_Produtos_V3& f) {
    mostrada = true;
    // The field holds the number of whoever takes the service, here the company as the recipient,
    // and CNPJTipoCTe tells which party of the document that was.
    EXPECT_EQ(f.CNPJEmitenteCTe, "98765432000110");
    EXPECT_EQ(f.CNPJTipoCTe, "Destinatario");
    f.Close();
  });
  NoDialogo([&](TF_Dados_XML& d) {
    d.RGPTIPO->SetItemIndex(1);
    d.RGPTIPO->Click();
    d.edt_ChaveAcesso->SetText(proprio);
    d.B_Importa->userClick();
  });
  dialogo->ImportaXML(nullptr, Variant(1.0));
  EXPECT_TRUE(mostrada);
}

// A CT-e whose key is already on one of the company's incoming notes is
// not taken in again, whatever its layout: its freight would be booked and
// paid twice.
TEST_F(DadosXMLAnterior, ACTeAlreadyTakenInIsRefused) {
  const struct {
    const char* amostra;
    const char* chave;
  } casos[] = {{"cte_300.xml", "50261111222333000181570010000098761000098765"},
               {"cte_200.xml", "35160611222333000181570010000012341000012340"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.amostra);
    // The number in the message is the stored note's and not the document's: the second key
    // carries CT-e number 1234 in its digits, yet 9876 is expected for both samples.
    db.exec(std::string("INSERT INTO VORTA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, "
                        "CODIGO_EMPRESA, NOTA_ENTRADA, DATA_ENTRADA, CHAVE_ACESSO_NFE) VALUES "
                        "(1, 1, 9876, 45366, '") +
            c.chave + "')");
    const std::string arquivo = Escreve(c.amostra, Amostra(c.amostra));
    ui.expectDlg(mtError,
                 "Uma nota de entrada com esta chave de acesso já existe cadastrada no "
                 "sistema\r\rDocumento: 9876\rData de Entrada: 15/03/2024");
    NoDialogo([&](TF_Dados_XML& d) {
      d.RGPTIPO->SetItemIndex(1);
      d.RGPTIPO->Click();
      d.edt_ChaveAcesso->SetText(arquivo);
      d.B_Importa->userClick();
    });
    dialogo->ImportaXML(nullptr, Variant(1.0));
    ui.verifyAllConsumed();
    // Both cases insert their note under sequence 1, so the row has to go before the next one; it
    // would also leave a first key behind to confuse the second refusal.
    db.exec("DELETE FROM VORTA_MAT.NOTA_ENTRADA");
  }
}

// An NF-e of the first layouts opens the current screens' first mapping
// form, checked as any other.
TEST_F(DadosXMLAnterior, AnNFe200OpensTheFirstMappingForm) {
  // Digits 7 to 20 of an access key are the issuer's CNPJ, here 11444777000161. The entity
  // inserted below carries the same number, which ties the document to a supplier.
  const char* chave = "50130311444777000161550010000000781000000786";
  db.exec(
      "INSERT INTO VORTA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, CPF_CNPJ, UF) VALUES "
      "(302, 302, 'CASA DO PECO', '11444777000161', 'MS')");
  // The supplier's row gives no CGC of its own, so supplier 9 can be found only through its
  // entity's CPF_CNPJ.
  db.exec(
      "INSERT INTO VORTA_MAT.FORNECEDOR (CODIGO_FORNECEDOR, ID_ENTIDADE, RAZAO_SOCIAL, SITUACAO) "
      "VALUES (9, 302, 'CASA DO PECO', 'A')");
  manager.XmlFornecedor(chave, Amostra("nfe_200.xml"));
  bool mostrada = false;
  ui.expectDlg(mtInformation,
               "Por favor, informe a data de entrada e a categoria de entrada da nota para que os "
               "itens sejam exibidos!");
  ui.onModal<TF_Nota_Entrada_DE_PARA_Produtos>([&](TF_Nota_Entrada_DE_PARA_Produtos& f) {
    mostrada = true;
    EXPECT_EQ(f.codigo_fornecedor, 9);
    f.Close();
  });
  NoDialogo([&](TF_Dados_XML& d) {
    d.edt_ChaveAcesso->SetText(chave);
    d.B_Importa->userClick();
  });
  dialogo->ImportaXML(nullptr, Variant(1.0));
  EXPECT_TRUE(mostrada);
}

TEST_F(DadosXMLAnterior, AnNFe310OpensTheV2Form) {
  // The issuer's digits inside this key, 87654321000155, are those of entity 301 below; without
  // that entity and its supplier the import would stop at the unregistered supplier.
  const char* chave = "41170987654321000155550020000004561000004567";
  db.exec(
      "INSERT INTO VORTA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, CPF_CNPJ, UF) VALUES "
      "(301, 301, 'QUIMICA LIMPEZA', '87654321000155', 'PR')");
  db.exec(
      "INSERT INTO VORTA_MAT.FORNECEDOR (CODIGO_FORNECEDOR, ID_ENTIDADE, RAZAO_SOCIAL, SITUACAO) "
      "VALUES (8, 301, 'QUIMICA LIMPEZA', 'A')");
  manager.XmlFornecedor(chave, Amostra("nfe_310.xml"));
  bool mostrada = false;
  ui.expectDlg(mtInformation,
               "Por favor, informe a data de entrada e a categoria de entrada da nota para que os "
               "itens sejam exibidos!");
  ui.onModal<TF_Nota_Entrada_DE_PARA_Produtos_V2>([&](TF_Nota_Entrada_DE_PARA_Produtos_V2& f) {
    mostrada = true;
    // The caption names the pair of layouts this form serves, which tells it apart from the V3
    // form's "CTe 3.00 e NFe 4.00".
    EXPECT_EQ(f.Caption, "Importação de XML CTe 2.00 e NFe 3.10");
    f.Close();
  });
  NoDialogo([&](TF_Dados_XML& d) {
    d.edt_ChaveAcesso->SetText(chave);
    d.B_Importa->userClick();
  });
  dialogo->ImportaXML(nullptr, Variant(1.0));
  EXPECT_TRUE(mostrada);
}

TEST(VersaoNFeAnterior, TheVersionIsFoundByItsAttributeText) {
  // The search is for literal text and not for a parsed attribute: "2.0" is reported as "2.00",
  // while 4.00 in single quotes isn't found and gives the empty version that the import refuses as
  // unsupported.
  const std::pair<const char*, const char*> casos[] = {
      {R"(<nfeProc versao="4.00"><infNFe versao="4.00">)", "4.00"},
      {R"(<nfeProc versao="3.10">)", "3.10"},
      {R"(<nfeProc versao="2.0">)", "2.00"},
      // 2.00 wins wherever it occurs.
      {R"(<nfeProc versao="4.00"><x versao="2.00">)", "2.00"},
      {R"(<nfeProc versao='4.00'>)", ""},
  };
  for (auto [texto, versao] : casos) EXPECT_EQ(TF_Dados_XML::VersaoNFe(texto), versao) << texto;
}

}  // namespace
}  // namespace vorta
