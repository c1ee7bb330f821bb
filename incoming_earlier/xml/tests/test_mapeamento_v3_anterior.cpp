// The V3 form's first show on a CT-e: the header, the referenced
// documents, the titles from the invoice or from the carrier's instalment
// rules; the refusal of an unknown issuer; and the item tax readers.
#include <gtest/gtest.h>

#include "incoming_earlier/xml/tests/ImportacaoXMLAnteriorTest.h"
#include "platform/core/Exceptions.h"
#include "platform/core/ScopeExit.h"
#include "platform/os/Files.h"
#include "platform/os/Shell.h"

namespace vorta {
namespace {

// Fixture for the V3 form's tests. It relies on the base class for the dialog, the database, the
// scripted UI and the sample documents, and adds Mostra to run one show and Titulos to copy the
// resulting titles into plain values.
class MapeamentoV3Anterior : public ImportacaoXMLAnteriorTest {
 protected:
  // The form as the dialog opens it on a document of the type given, shown
  // with `olha` looking at it.
  void Mostra(int tipo, const std::string& texto,
              const std::function<void(TF_Nota_Entrada_DE_PARA_Produtos_V3&)>& olha) {
    // The document type and the company are read from the dialog, so both are set before the form
    // is created. The tests pair index 0 with an NF-e sample and index 1 with a CT-e sample.
    dialogo->RGPTIPO->SetItemIndex(tipo);
    dialogo->codEmpresa = Variant(1.0);
    auto* f = make<TF_Nota_Entrada_DE_PARA_Produtos_V3>(dialogo);
    // Frees the form on every way out of Mostra, including an exception from ShowModal.
    ScopeExit libera([f] { f->Free(); });
    f->PoeDocumento(texto);
    f->ExecutaWS();
    // The handler has to be registered before ShowModal, which is what runs it. A failed ASSERT
    // inside `olha` returns from that lambda alone, so Close is still reached and the modal loop
    // ends.
    ui.onModal<TF_Nota_Entrada_DE_PARA_Produtos_V3>([&](TF_Nota_Entrada_DE_PARA_Produtos_V3& g) {
      olha(g);
      g.Close();
    });
    f->ShowModal();
  }
  // One row of the titles table in comparable form. A null value becomes -1 and a null due date an
  // empty string, so a missing field can't pass for a real zero or a real date.
  struct Titulo {
    double valor;
    std::string vencimento;
    int aprovado;
  };
  // Walks the table from First to Eof and leaves the cursor at the end, so a caller that wants a
  // row's fields afterwards must call First again.
  static std::vector<Titulo> Titulos(TMemTable* t) {
    std::vector<Titulo> r;
    for (t->First(); !t->Eof(); t->Next())
      r.push_back({t->FieldByName("Valor")->IsNull() ? -1 : t->FieldByName("Valor")->AsFloat(),
                   t->FieldByName("DataVencimento")->IsNull()
                       ? std::string()
                       : DateToStr(t->FieldByName("DataVencimento")->AsDateTime()),
                   t->FieldByName("Aprovado")->AsInteger()});
    return r;
  }
};

TEST_F(MapeamentoV3Anterior, ACTeShowsItsCarrierTitleAndReferencedNotes) {
  // The plant's own note carried by the CT-e is found by its key.
  db.exec(
      "INSERT INTO VORTA_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, CODIGO_EMPRESA, CHAVE_ACESSO, SERIE, "
      "NUMERO_DOCUMENTO, DATA_EMISSAO) VALUES "
      "(1, 1, '35261212345678000195550010000123451123456789', '1', 12345, 46357)");
  // The inserted note has the same 44-digit key as the first reference in the sample, which is
  // what ties the two together. Its issue date 46357 is a day count that falls on 1 December 2026.
  Mostra(1, Amostra("cte_300.xml"), [&](TF_Nota_Entrada_DE_PARA_Produtos_V3& f) {
    EXPECT_EQ(f.ChaveAcessoNFe, "50261111222333000181570010000098761000098765");
    // The number and the model agree with the digits inside the access key: 57 is the model, 001
    // the series and 000009876 the number, shown without its leading zeros.
    EXPECT_EQ(f.L_Documento->Caption, "9876");
    EXPECT_EQ(f.L_Remetente->Caption, "TRANSPORTES RAPIDO OESTE");
    EXPECT_EQ(f.codFornec, 70);
    EXPECT_EQ(f.Especie, "57");
    EXPECT_EQ(f.valorServico, "1480.00");
    EXPECT_EQ(f.UFIni, "SP");
    EXPECT_EQ(f.cMunicipioDestino, "5002704");
    EXPECT_EQ(f.PesoBruto, "0");
    EXPECT_TRUE(f.pTituloPagar->Visible());
    EXPECT_TRUE(f.grpDocReferenciados->Visible());
    EXPECT_FALSE(f.Memo_OrdemCompra->Visible());

    // The invoice is paid by its one instalment: its value, its due date.
    auto titulos = Titulos(f.RxMTitulos);
    // ASSERT rather than EXPECT, because indexing titulos[0] on an empty vector would be
    // undefined.
    ASSERT_EQ(titulos.size(), 1u);
    EXPECT_DOUBLE_EQ(titulos[0].valor, 1480.00);
    EXPECT_EQ(titulos[0].vencimento, "28/12/2026");

    TMemTable* d = f.RxMemoryDocRelacionados;
    ASSERT_EQ(d->RecordCount(), 2);
    d->First();
    EXPECT_EQ(d->FieldByName("chaveacesso")->AsString(),
              "35261212345678000195550010000123451123456789");
    EXPECT_EQ(d->FieldByName("Nota")->AsFloat(), 12345);
    EXPECT_EQ(d->FieldByName("DataEmissao")->AsString(), DateToStr(TDateTime(46357)));
    EXPECT_EQ(d->FieldByName("especie")->AsString(), "NFe");
    // The second reference has no note inserted by this test. Its row stays in the list with the
    // kind of document filled and the number null, not zero.
    d->Next();
    EXPECT_TRUE(d->FieldByName("Nota")->IsNull());
    EXPECT_EQ(d->FieldByName("Mod")->AsString(), "NFe");
  });
}

// A freight category with the carrier's rules: the instalments are the
// titles. Approving by instalment ('S') closes with the rest of the total
// and approves the first; any other criterion rounds every share.
TEST_F(MapeamentoV3Anterior, TheCarriersRulesMakeTheInstalmentTitles) {
  db.exec("UPDATE VORTA.CONFIG_VORTA SET UTILIZA_FECHAMENTO_FIN_FRETE = 1");
  // At the first show no category is chosen yet: it counts as 0.
  db.exec(
      "INSERT INTO VORTA_MAT.CATEGORIA_NOTA_ENTRADA (SEQUENCIAL_CATEGORIA_ENTRADA, DESCRICAO, "
      "FRETE, ATIVA) VALUES (0, 'FRETE', 1, 1)");
  // The carrier is linked to the CT-e's issuer through ID_ENTIDADE 310, and to its instalments
  // through rule set 5. The criterion is left out here because each case below sets it.
  db.exec(
      "INSERT INTO VORTA_VEN.TRANSPORTADORA (SEQUENCIAL_TRANSPORTADORA, ID_ENTIDADE, "
      "RAZAO_SOCIAL, ID_TRANSP_PARAMETROS_REGRAS) VALUES (1, 310, 'RAPIDO OESTE', 5)");
  // The shares add up to 100 percent. The due days count from 28/11/2026, so 10, 20 and 30 days
  // give 08/12, 18/12 and 28/12.
  db.exec(
      "INSERT INTO VORTA_VEN.TRANSP_PARAMETROS_PARCELAS (ID_TRANSP_PARAMETROS_PARCELAS, "
      "ID_TRANSP_PARAMETROS_REGRAS, NUMERO, PERCENTUAL, DIAS_VENCIMENTO) VALUES "
      "(1, 5, 1, 30, 10), (2, 5, 2, 30, 20), (3, 5, 3, 40, 30)");
  std::string cte = Amostra("cte_300.xml");
  // The 16 characters replaced are the opening tag and the old value, so the closing tag survives.
  // A total of 100.01 doesn't split evenly: 30% is 30.003 and 40% is 40.004, which makes the two
  // criteria give different results.
  cte.replace(cte.find("<vTPrest>1480.00"), 16, "<vTPrest>100.01");

  struct Caso {
    const char* criterio;
    std::vector<Titulo> titulos;
  } casos[] = {
      {"T", {{30.00, "08/12/2026", 0}, {30.00, "18/12/2026", 0}, {40.00, "28/12/2026", 0}}},
      {"S", {{30.00, "08/12/2026", 1}, {30.00, "18/12/2026", 0}, {40.01, "28/12/2026", 0}}},
  };
  // Each criterion gets a new form through Mostra, so no titles carry over from the case before.
  for (const auto& c : casos) {
    db.exec(std::string("UPDATE VORTA_VEN.TRANSPORTADORA SET CRITERIO_APROVACAO_PARCELAS = '") +
            c.criterio + "'");
    Mostra(1, cte, [&](TF_Nota_Entrada_DE_PARA_Produtos_V3& f) {
      auto titulos = Titulos(f.RxMTitulos);
      ASSERT_EQ(titulos.size(), c.titulos.size()) << c.criterio;
      for (std::size_t i = 0; i < titulos.size(); ++i) {
        EXPECT_NEAR(titulos[i].valor, c.titulos[i].valor, 1e-9) << c.criterio << i;
        EXPECT_EQ(titulos[i].vencimento, c.titulos[i].vencimento) << c.criterio << i;
        EXPECT_EQ(titulos[i].aprovado, c.titulos[i].aprovado) << c.criterio << i;
      }
      // Titulos left the cursor past the last row, so it goes back before a field is read.
      f.RxMTitulos->First();
      EXPECT_EQ(f.RxMTitulos->FieldByName("RazaoSocial")->AsString(), "TRANSPORTES RAPIDO OESTE");
    });
  }
}

// "&DANFE" shows for an NF-e: the manager's printable document of the key
// the clerk typed, opened from the temporary folder.
TEST_F(MapeamentoV3Anterior, TheDANFEOfTheTypedKeyOpens) {
  edoc::ManagerEdocStandIn::Documento doc;
  doc.Tipo = "nfe";
  doc.Chave = kChave400;
  doc.Situacao = "AUTORIZADA";
  manager.Guarda(doc);
  // The key has to be in the dialog before the button is clicked, since it names both the document
  // the manager looks up and the PDF file.
  dialogo->edt_ChaveAcesso->SetText(kChave400);
  Mostra(0, Amostra("nfe_400.xml"), [&](TF_Nota_Entrada_DE_PARA_Produtos_V3& f) {
    ASSERT_TRUE(f.btnPreview->Visible());
    ShellRecorder abridor;
    // The recorder takes the place of the real shell, so the click opens no viewer. It is a local
    // object, so the runner is reset before it goes out of scope.
    Shell::SetRunner(&abridor);
    f.btnPreview->userClick();
    Shell::SetRunner(nullptr);
    const std::string arquivo = Folders::TempFolder() + kChave400 + ".pdf";
    EXPECT_EQ(ReadFileText(arquivo).substr(0, 5), "%PDF-");
    ASSERT_EQ(abridor.Calls.size(), 1u);
    EXPECT_EQ(abridor.Calls[0].back(), arquivo);
    DeleteFile(arquivo);
  });
}

// Doesn't go through Mostra: the show is expected to abort, so there is no open form for a modal
// handler to look at.
TEST_F(MapeamentoV3Anterior, AnUnregisteredIssuerStopsTheShow) {
  db.exec("DELETE FROM VORTA_VEN.ENTIDADE WHERE ID_ENTIDADE = 310");
  dialogo->RGPTIPO->SetItemIndex(1);
  dialogo->codEmpresa = Variant(1.0);
  auto* f = make<TF_Nota_Entrada_DE_PARA_Produtos_V3>(dialogo);
  ScopeExit libera([f] { f->Free(); });
  f->PoeDocumento(Amostra("cte_300.xml"));
  f->ExecutaWS();
  // The message box is scripted before ShowModal because it appears during that call. The final
  // verifyAllConsumed then proves that it was really shown.
  ui.expectBox("Entidade não cadastrada").withCaption("Importação XML");
  EXPECT_THROW(f->ShowModal(), EAbort);
  EXPECT_FALSE(f->Visible());
  ui.verifyAllConsumed();
}

// The readers are called directly on a form that was never shown and has no document, since each
// needs just the tax group it is given.
TEST_F(MapeamentoV3Anterior, TheTaxReadersFillTheItemsFields) {
  dialogo->codEmpresa = Variant(1.0);
  auto* f = make<TF_Nota_Entrada_DE_PARA_Produtos_V3>(dialogo);
  ScopeExit libera([f] { f->Free(); });
  TGrupoImpostoXML icms70{"ICMS70",
                          {{"orig", "0"},
                           {"CST", "70"},
                           {"pICMS", "12.00"},
                           {"vBC", "90.00"},
                           {"vICMS", "10.80"},
                           {"pRedBC", "10.00"},
                           {"pICMSST", "18.00"},
                           {"vBCST", "120.00"},
                           {"vICMSST", "10.80"},
                           {"pRedBCST", "5.00"}}};
  // The origin digit goes in front of the CST, so "0" and "70" become "070". The other values stay
  // as the text found in the XML.
  f->LeICMSNFe(icms70);
  EXPECT_EQ(std::vector<std::string>({f->CstICMS, f->AliquotaICMS, f->BaseICMS, f->ValorICMS,
                                      f->AliquotaICMSReducao, f->AliquotaICMSST, f->BaseICMSST,
                                      f->ValorICMSST, f->AliquotaICMSReducaoST}),
            std::vector<std::string>(
                {"070", "12.00", "90.00", "10.80", "10.00", "18.00", "120.00", "10.80", "5.00"}));
  // A reader empties what the item before left.
  f->LeICMSNFe(TGrupoImpostoXML{"ICMS40", {{"orig", "0"}, {"CST", "40"}, {"vICMSDeson", "3.5"}}});
  EXPECT_EQ(f->ValorICMS, "3.5");
  EXPECT_EQ(f->AliquotaICMSST, "");
  // The IPI code gets no origin digit, so "53" stays as it is, and a group without a rate leaves
  // the rate empty rather than zero.
  f->LeIPINFe(TGrupoImpostoXML{"IPINT", {{"CST", "53"}}});
  EXPECT_EQ(f->CstIPI, "53");
  EXPECT_EQ(f->AliquotaIPI, "");
  f->LeIPINFe(
      TGrupoImpostoXML{"IPITrib", {{"CST", "50"}, {"pIPI", "5"}, {"vBC", "100"}, {"vIPI", "5"}}});
  EXPECT_EQ(std::vector<std::string>({f->CstIPI, f->AliquotaIPI, f->BaseIPI, f->ValorIPI}),
            std::vector<std::string>({"50", "5", "100", "5"}));
}

}  // namespace
}  // namespace vorta
