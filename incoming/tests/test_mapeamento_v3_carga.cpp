// The current mapping form as the clerk first meets it: the header asks for
// the entry date and the category, the first category maps the items, and
// each row's figures come from the document and the category's situations.
#include "incoming/tests/MapeamentoV3Test.h"

namespace vorta {
namespace {

using Form = TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo;

// Shown as the list shows it: the form loads the document itself.
TEST_F(MapeamentoV3Test, TheHeaderAsksForDateAndCategoryAndTheFirstCategoryMaps) {
  InsereDePara(db, true);
  db.exec(
      "INSERT INTO VORTA_MAT.CATEGORIA_NOTA_ENTRADA (SEQUENCIAL_CATEGORIA_ENTRADA, DESCRICAO, "
      "ID_MODELO_DOCUMENTO_EFD, DEVOLUCAO, ATIVA, IMPRIME_NOTA_DEVOLUCAO, "
      "SOLICITAR_BOLETIM_OCORRENCIA) VALUES (7, 'DEVOLUCAO DE CLIENTE', 1, 0, 1, 0, 1)");
  auto* f = Form::CriaParaDocumento(&Application(), nfe1, "NFE", 1, "MG", "");
  ui.onModal<Form>([&](Form& t) {
    auto aviso = [&] { return t.lbPreenchimento->Visible(); };
    EXPECT_TRUE(aviso());
    EXPECT_TRUE(t.RxMemoryData->IsEmpty());
    t.edt_Data->typeAndLeave("15/03/2024");
    EXPECT_TRUE(aviso());

    // An unknown category says so, keeps the focus and maps nothing.
    t.edt_CategoriaEntrada->typeAndLeave("99");
    const auto erros = takeErrors();
    ASSERT_EQ(erros.size(), 1u);
    EXPECT_EQ(erros[0].Shown, "Categoria de entrada não cadastrada");
    EXPECT_TRUE(t.edt_CategoriaEntrada->Focused());
    EXPECT_TRUE(t.RxMemoryData->IsEmpty());

    t.edt_CategoriaEntrada->typeAndLeave("1");
    EXPECT_FALSE(aviso());
    ASSERT_EQ(t.RxMemoryData->RecordCount(), 2);
    EXPECT_EQ(t.lblCategoria->Caption, "COMPRA DE MATERIAL");
    EXPECT_TRUE(t.gbOrdemCompra->Visible());

    // Another category keeps what was mapped and corrected, and switches
    // the boxes.
    Corrige(t, "CX-100", {{"ProdutoPara", "1001"}});
    t.edt_CategoriaEntrada->typeAndLeave("7");
    EXPECT_EQ(t.RxMemoryData->RecordCount(), 2);
    EXPECT_EQ(Grade(t, "CX-100", "ProdutoPara"), "1001");
    EXPECT_EQ(t.lblCategoria->Caption, "DEVOLUCAO DE CLIENTE");
    EXPECT_TRUE(t.gbBoletimOcorrencia->Visible());
    EXPECT_FALSE(t.gbOrdemCompra->Visible());

    t.edt_Data->typeAndLeave("");
    EXPECT_TRUE(aviso());
    t.B_Sair->userClick();
  });
  f->ShowModal();
  f->Free();
}

// What the header shows and keeps of the document: the emission date fixed
// when the document has one, the weights of its last volume, a CT-e's key
// without the "CTe" of its Id.
TEST_F(MapeamentoV3Test, TheHeaderTakesWhatTheDocumentSays) {
  std::string semEmissao = nfe1;
  semEmissao.replace(semEmissao.find("<dhEmi>"),
                     std::string("<dhEmi>2024-03-10T09:00:00-03:00</dhEmi>").size(), "");
  std::string tresVolumes = nfe1;
  tresVolumes.replace(tresVolumes.find("<vol>"), 0,
                      "<vol><esp>PALETE</esp><pesoL>1.000</pesoL><pesoB>2.000</pesoB></vol>"
                      "<vol><esp>FARDO</esp><pesoL>3.000</pesoL><pesoB>4.000</pesoB></vol>");
  tresVolumes.replace(tresVolumes.rfind("<esp>CAIXA</esp><pesoL>10.000</pesoL><pesoB>12.500"),
                      std::string("<esp>CAIXA</esp><pesoL>10.000</pesoL><pesoB>12.500").size(),
                      "<esp>SACO</esp><pesoL>5.500</pesoL><pesoB>6.250");
  {
    auto& f = Abre(semEmissao);
    EXPECT_EQ(f.DataEmissao, "//");
    EXPECT_TRUE(f.edt_DataEmi->Enabled());
    EXPECT_EQ(f.edt_DataEmi->Text(), "");
    f.Free();
  }
  {
    auto& f = Abre(tresVolumes);
    EXPECT_FALSE(f.edt_DataEmi->Enabled());
    EXPECT_EQ(f.EspVol + "|" + f.PesoLiquido + "|" + f.PesoBruto, "SACO|5.500|6.250");
    f.Free();
  }
  auto& f = Abre(CTe(190, "100.00"), "CTE");
  EXPECT_EQ(f.ChaveAcessoNFe, "31240333444555000166570010000001901000000011");
  EXPECT_EQ(f.Especie, "57");
  EXPECT_FALSE(f.btnPreview->Visible());
  EXPECT_TRUE(f.gbDocumentosReferenciados->Visible());
}

// Each row's figures: the net value takes the discount, the other expenses
// and the IPI (which also raises a PIS base the document gave); a PIS/COFINS
// situation with default rates puts them on the row with the net value as
// base; an item without IPI takes the situation of the supplier's last
// entry of the material under the same CFOP.
TEST_F(MapeamentoV3Test, EachRowTakesItsNetValueAndItsSituationsDefaultRates) {
  InsereDePara(db, true);
  for (const char* sql : {
           "INSERT INTO VORTA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS (CODIGO_SITUACAO_PIS_COFINS, "
           "CODIGO_TIPO_TRIBUTACAO, TRIBUTADO_ALIQUOTA_ZERO, OPERACAO, ALIQ_PIS_NAO_CUMULATIVO, "
           "ALIQ_PIS_CUMULATIVO, ALIQ_COFINS_NAO_CUMULATIVO, ALIQ_COFINS_CUMULATIVO) VALUES "
           "('51', 1, 0, 'E', 1.65, 0.65, 7.6, 3)",
           "INSERT INTO VORTA_MAT.DEPARA_ST_PIS_COFINS VALUES (103, 1, '07', '51')",
           "INSERT INTO VORTA_MAT.MATERIAL_FORNECEDOR (SEQUENCIAL_MATERIAL_FORNECEDOR, "
           "CODIGO_FORNECEDOR, CODIGO_MATERIAL, CODIGO_MATERIAL_FORNECEDOR) VALUES "
           "(101, 51, 1001, 'CX-100')",
       })
    db.exec(sql);
  // The supplier's last entry of material 1001 under CFOP 1101.
  InsereNota({900, 480, "F", kHoje - 30, kEmbalagens});
  db.exec(
      "INSERT INTO VORTA_MAT.ITEM_ENTRADA (SEQUENCIAL_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, "
      "CODIGO_MATERIAL, CODIGO_NATUREZA_OPERACAO, SITUACAO_TRIBUTARIA_IPI) VALUES "
      "(9001, 900, 1001, 1101, '003')");
  const std::string comIpi =
      "<ICMS><ICMS00><orig>0</orig><CST>00</CST><vBC>95.00</vBC><pICMS>18.00</pICMS>"
      "<vICMS>17.10</vICMS></ICMS00></ICMS>"
      "<IPI><cEnq>999</cEnq><IPITrib><CST>50</CST><vBC>95.00</vBC><pIPI>4.2105</pIPI>"
      "<vIPI>4.00</vIPI></IPITrib></IPI>"
      "<PIS><PISAliq><CST>01</CST><vBC>95.00</vBC><pPIS>1.65</pPIS><vPIS>1.57</vPIS></PISAliq></PIS>"
      "<COFINS><COFINSAliq><CST>01</CST><vBC>95.00</vBC><pCOFINS>7.60</pCOFINS>"
      "<vCOFINS>7.22</vCOFINS></COFINSAliq></COFINS>";
  const std::string semIpi =
      "<ICMS><ICMS40><orig>0</orig><CST>40</CST></ICMS40></ICMS>"
      "<PIS><PISNT><CST>07</CST></PISNT></PIS><COFINS><COFINSNT><CST>07</CST></COFINSNT></COFINS>";
  std::string xml =
      NFe(503,
          {{"ET-7", "ETIQUETA TERMICA ROLO", "RL", "1.0000", "100.00", "100.00", comIpi},
           {"CX-100", "CAIXA PAPELAO 60X40X20", "CX", "1.0000", "33.00", "33.00", semIpi}},
          "132.00", "");
  xml.replace(xml.find("<vProd>100.00</vProd>"), std::string("<vProd>100.00</vProd>").size(),
              "<vProd>100.00</vProd><vDesc>10.00</vDesc><vOutro>5.00</vOutro>");
  auto& f = Abre(xml);
  Categoria(f, "15/03/2024", kCompra);
  auto linha = [&](const std::string& de) {
    std::string s;
    for (const char* c :
         {"ProdutoValorLiquido", "BaseCalculoPIS", "AliquotaPis", "ValorPIS", "BaseCalculoCofins",
          "AliquotaCofins", "ValorCofins", "CofinsPara", "IpiPara"})
      s += Grade(f, de, c) + "|";
    return s;
  };
  EXPECT_EQ(linha("ET-7"), "99|99|1,65|1,57|95|7,6|7,22|50|000|");
  EXPECT_EQ(linha("CX-100"), "33|33|1,65|0,54|33|7,6|2,51|51|003|");

  // The NF-e's rates are the document's; the PIS/COFINS rates stay open
  // where a situation's default replaced them.
  TcxGridDBTableView* v = f.cxGrid1DBBandedTableView1;
  for (const char* campo : {"AliquotaIcms", "AliquotaIPI"}) {
    SCOPED_TRACE(campo);
    EXPECT_THROW(v->userTypeCell(0, v->GetColumnByFieldName(campo), "7"), ScriptFailure);
  }
  ASSERT_TRUE(f.RxMemoryData->Locate("ProdutoDe", Variant("CX-100")));
  v->userTypeCell(f.RxMemoryData->RecNo() - 1, v->GetColumnByFieldName("AliquotaPis"), "0,65");
  EXPECT_EQ(Grade(f, "CX-100", "AliquotaPis"), "0,65");

  // Without a default the document's PIS/COFINS rates stand too.
  f.Free();
  auto& g = Abre(nfe1);
  Categoria(g, "15/03/2024", kCompra);
  TcxGridDBTableView* w = g.cxGrid1DBBandedTableView1;
  for (const char* campo : {"AliquotaIcms", "AliquotaIPI", "AliquotaPis", "AliquotaCofins"}) {
    SCOPED_TRACE(campo);
    EXPECT_THROW(w->userTypeCell(0, w->GetColumnByFieldName(campo), "7"), ScriptFailure);
  }
}

// What a save teaches the category: the document's codes as they stand (an
// item without ICMS or IPI situation under "000" and "049"), the Para the
// clerk chose last, and nothing of a row that is only counted with its
// material ("Agrupar Qtde"); the factor of the document's unit, whatever its
// case, follows the row.
TEST_F(MapeamentoV3Test, ASaveTeachesTheLastChoiceAndNothingOfAGroupedRow) {
  InsereDePara(db, true);
  const std::string semSituacoes =
      "<ICMS><ICMSST><orig>0</orig></ICMSST></ICMS>"
      "<PIS><PISNT><CST>06</CST></PISNT></PIS><COFINS><COFINSNT><CST>06</CST></COFINSNT></COFINS>";
  auto documento = [&](int numero) {
    std::string xml =
        NFe(numero,
            {{"ET-7", "ETIQUETA TERMICA ROLO", "rl", "1.0000", "30.00", "30.00", semSituacoes},
             {"CX-100", "CAIXA PAPELAO 60X40X20", "CX", "1.0000", "100.00", "100.00", kIcms00},
             {"CX-200", "CAIXA PAPELAO AVULSA", "CX", "1.0000", "10.00", "10.00", kIcms00}},
            "140.00", "");
    // The loose box goes out under its own CFOP.
    xml.replace(xml.rfind("<CFOP>5101</CFOP>"), std::string("<CFOP>5101</CFOP>").size(),
                "<CFOP>5103</CFOP>");
    return xml;
  };
  struct Escolha {
    int numero;
    const char *icms, *ipi;
  };
  for (const Escolha& e : {Escolha{510, "000", "000"}, Escolha{511, "040", "003"}}) {
    SCOPED_TRACE(e.numero);
    auto& f = Abre(documento(e.numero));
    Categoria(f, "15/03/2024", kCompra);
    Corrige(f, "ET-7",
            {{"ProdutoPara", "1002"},
             {"CfopPara", "1101"},
             {"IcmsPara", e.icms},
             {"IpiPara", e.ipi},
             {"CofinsPara", "70"},
             {"FatorConversao", "400"}});
    Corrige(f, "CX-100", {{"ProdutoPara", "1001"}});
    Corrige(f, "CX-200", {{"ProdutoPara", "1001"}, {"CfopPara", "1101"}});
    ASSERT_TRUE(f.RxMemoryData->Locate("ProdutoDe", Variant("CX-200")));
    TcxGridDBTableView* v = f.cxGrid1DBBandedTableView1;
    v->userToggleCell(f.RxMemoryData->RecNo() - 1, v->GetColumnByFieldName("AgruparMaterial"));
    ui.expectBox("Documento " + std::to_string(e.numero) + " - Dados Importados com sucesso.");
    f.B_GravaClick(f.B_Grava);
    f.Free();
  }
  auto de = [&](const std::string& tabela, const std::string& coluna, const std::string& chave) {
    return Texto("SELECT GROUP_CONCAT(" + coluna + ", ' ') FROM VORTA_MAT." + tabela +
                 " WHERE SEQUENCIAL_CATEGORIA_ENTRADA = 1 AND " + chave);
  };
  EXPECT_EQ(de("DEPARA_SITUACAO_TRIBUTARIA", "CODIGO_ST_PARA", "CODIGO_ST_DE = '000'"), "040");
  EXPECT_EQ(de("DEPARA_SITUACAO_TRIBUTARIA_IPI", "CODIGO_SITUACAO_IPI_PARA",
               "CODIGO_SITUACAO_IPI_DE = '049'"),
            "003");
  EXPECT_EQ(de("DEPARA_NATUREZA_OPERACAO", "CODIGO_NATUREZA_OPERACAO_PARA",
               "CODIGO_NATUREZA_OPERACAO_DE = '5103'"),
            "");
  EXPECT_EQ(Texto("SELECT FATOR_CONVERSAO FROM VORTA_MAT.CONVERSAO_UNIDADE WHERE "
                  "CODIGO_MATERIAL = 1002 AND UNIDADE_MEDIDA_CONVERSAO = 'RL'"),
            "400");
}

// The material typed in a row brings the receiving unit of the document's
// unit, whatever its case, and, with no order linked, its own warehouse
// when it is the company's, else the company's lowest that stocks it, else
// its own.
TEST_F(MapeamentoV3Test, TheMaterialBringsTheDocumentsUnitAndTheCompanysWarehouse) {
  db.exec(
      "INSERT INTO VORTA_MAT.ALMOXARIFADO (CODIGO_ALMOXARIFADO, CODIGO_EMPRESA, DESCRICAO) VALUES "
      "(5, 1, 'ALMOXARIFADO OBRAS'), (8, 2, 'ALMOXARIFADO FILIAL')");
  std::string xml = nfe1;
  xml.replace(xml.find("<uCom>RL</uCom>"), std::string("<uCom>RL</uCom>").size(),
              "<uCom>rl</uCom>");
  struct Caso {
    const char* nome;
    int proprio;
    std::vector<int> estoques;
    const char* almoxarifado;
  };
  for (const Caso& c :
       {Caso{"próprio da empresa", 3, {5, 3}, "3"}, Caso{"de outra empresa", 8, {8, 5, 3}, "3"},
        Caso{"sem estoque na empresa", 8, {8}, "8"}}) {
    SCOPED_TRACE(c.nome);
    db.exec("UPDATE VORTA_MAT.MATERIAL SET CODIGO_ALMOXARIFADO = :A WHERE CODIGO_MATERIAL = 1002",
            {{"A", Variant(c.proprio)}});
    db.exec("DELETE FROM VORTA_MAT.ESTOQUE WHERE CODIGO_MATERIAL = 1002");
    for (int e : c.estoques)
      db.exec("INSERT INTO VORTA_MAT.ESTOQUE VALUES (1002, :A, 1)", {{"A", Variant(e)}});
    auto& f = Abre(xml);
    Categoria(f, "15/03/2024", kCompra);
    ASSERT_TRUE(f.RxMemoryData->Locate("ProdutoDe", Variant("ET-7")));
    TcxGridDBTableView* v = f.cxGrid1DBBandedTableView1;
    v->userTypeCell(f.RxMemoryData->RecNo() - 1, v->GetColumnByFieldName("ProdutoPara"), "1002");
    EXPECT_EQ(Grade(f, "ET-7", "UnidadeMaterial") + "|" + Grade(f, "ET-7", "UnidadeEstoque") + "|" +
                  Grade(f, "ET-7", "FatorConversao") + "|" +
                  Grade(f, "ET-7", "QuantidadeConvertida"),
              "RL|UN|500|1000");
    EXPECT_EQ(Grade(f, "ET-7", "CodigoAlmoxarifado"), c.almoxarifado);
    f.Free();
  }
}

// "% Redução" shows for the current row's situation when it is taxed with a
// reduction of its base.
TEST_F(MapeamentoV3Test, TheReductionColumnShowsForATaxedSituationThatReduces) {
  db.exec(
      "INSERT INTO VORTA_FIS.SITUACAO_TRIBUTARIA (CODIGO_SITUACAO_TRIBUTARIA, "
      "CODIGO_TIPO_TRIBUTACAO, SUBSTITUICAO_TRIBUTARIA, CODIGO_TIPO_REDUCAO) VALUES "
      "('020', 1, 0, 1), ('051', 2, 0, 1)");
  struct Caso {
    const char *cst, *grupo;
    bool mostra;
  };
  for (const Caso& c :
       {Caso{"20", "ICMS20", true}, {"00", "ICMS00", false}, {"51", "ICMS51", false}}) {
    SCOPED_TRACE(c.cst);
    const std::string icms = std::string("<ICMS><") + c.grupo + "><orig>0</orig><CST>" + c.cst +
                             "</CST><vBC>80.00</vBC><pICMS>18.00</pICMS><vICMS>14.40</vICMS></" +
                             c.grupo + "></ICMS>";
    auto& f = Abre(
        NFe(520, {{"CX-100", "CAIXA PAPELAO 60X40X20", "CX", "1.0000", "100.00", "100.00", icms}},
            "100.00", ""));
    Categoria(f, "15/03/2024", kCompra);
    EXPECT_EQ(f.cxGrid1DBBandedTableView1ReducaoIcms->Visible, c.mostra);
    f.Free();
  }
}

// A carrier from abroad: the grid offers and accepts the entry CFOPs of
// imports (3), and the save takes what the grid accepted.
TEST_F(MapeamentoV3Test, ACarrierFromAbroadIsSavedUnderAnImportCFOP) {
  db.exec("UPDATE VORTA_VEN.ENTIDADE SET UF = 'EX' WHERE ID_ENTIDADE = 170");
  db.exec(
      "INSERT INTO VORTA_MAT.NATUREZA_OPERACAO (CODIGO_NATUREZA_OPERACAO, DESCRICAO, "
      "TIPO_NATUREZA, OPERACAO) VALUES ('3352', 'AQUISICAO DE TRANSPORTE DO EXTERIOR', 'FE', 'E')");
  auto& f = Abre(CTe(179, "250.00"), "CTE");
  MapeiaFrete(f);
  TcxGridDBTableView* v = f.cxGrid1DBBandedTableView1;
  for (const char* cfop : {"2101", "3352"})
    v->userTypeCell(0, v->GetColumnByFieldName("CfopPara"), cfop);
  const auto erros = takeErrors();
  ASSERT_EQ(erros.size(), 1u);
  EXPECT_EQ(erros[0].Shown,
            " - O CFOP informado 2101 está inválido para esta operação! Somente é permitido "
            "gravar CFOP de Entrada para utilização em Exportação! Por favor, verifique!");
  EXPECT_EQ(Grade(f, "", "CfopPara"), "3352");
  ui.expectBox("Documento 179 - Dados Importados com sucesso.");
  f.B_GravaClick(f.B_Grava);
  EXPECT_EQ(Texto("SELECT CODIGO_NATUREZA_OPERACAO FROM VORTA_MAT.ITEM_ENTRADA"), "3352");
}

}  // namespace
}  // namespace vorta
