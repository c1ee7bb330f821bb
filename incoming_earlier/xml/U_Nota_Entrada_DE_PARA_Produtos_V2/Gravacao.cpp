// "&Grava": the checks of the form, then the note, its items (one per
// material), what the save learns, the cost rows, the orders delivered, the
// titles and the related documents in one transaction.
#include <algorithm>
#include <map>

#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasExecutaSQL.h"
#include "frame/RotinasNegocio.h"
#include "frame/RotinasNumeros.h"
#include "frame/RotinasSequencia.h"
#include "frame/RotinasSessao.h"
#include "frame/RotinasTransacao.h"
#include "frame/U_Datamodule_Library.h"
#include "incoming/DocumentosRelacionadosXML.h"
#include "incoming/GravacaoItensXML.h"
#include "incoming/GravacaoNotaXML.h"
#include "incoming/RotinasImportacaoXML.h"
#include "incoming/TitulosImportacaoXML.h"
#include "incoming_earlier/U_Nota_Entrada.h"
#include "incoming_earlier/xml/GravacaoNotaXMLAnterior.h"
#include "incoming_earlier/xml/U_Nota_Entrada_DE_PARA_Produtos_V2.h"
#include "platform/core/Format.h"
#include "platform/ui/Interaction.h"

namespace vorta {

namespace {

// The save's sums in whole units, halves to the even neighbour. A sum of
// floats is first taken at four decimals, so that a half that prints as a
// half rounds as one.
double UnidadesPar(double Valor) { return Arredonda(0, Currency::FromDouble(Valor).ToDouble()); }

constexpr const char* kSqlModeloEfdV2 = R"sql(
SELECT ID_MODELO_DOCUMENTO_EFD, CODIGO FROM VORTA_FIS.MODELO_DOCUMENTO_EFD WHERE CODIGO = :CODIGO
)sql";

constexpr const char* kSqlParametrosMateriaisV2 = R"sql(
select p.codigo_tipo_ligacao, p.codigo_grupo_tensao from vorta_mat.parametro_materiais p where p.codigo_empresa = :codigo_empresa
)sql";

constexpr const char* kSqlTributacaoIpiV2 = R"sql(
SELECT CODIGO_TIPO_TRIBUTACAO FROM VORTA_FIS.SITUACAO_TRIBUTARIA_IPI WHERE CODIGO_SITUACAO_IPI = :CODIGO_SITUACAO_IPI
)sql";

constexpr const char* kSqlTributacaoIcmsV2 = R"sql(
SELECT CODIGO_TIPO_TRIBUTACAO, SUBSTITUICAO_TRIBUTARIA, CODIGO_TIPO_REDUCAO FROM VORTA_FIS.SITUACAO_TRIBUTARIA WHERE CODIGO_SITUACAO_TRIBUTARIA = :CODIGO_SITUACAO_TRIBUTARIA
)sql";

constexpr const char* kSqlTributacaoPisCofinsV2 = R"sql(
SELECT CODIGO_TIPO_TRIBUTACAO, TRIBUTADO_ALIQUOTA_ZERO FROM VORTA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS WHERE CODIGO_SITUACAO_PIS_COFINS = :CODIGO_SITUACAO_PIS_COFINS
)sql";

constexpr const char* kSqlInsereItemNotaV2 = R"sql(
INSERT INTO VORTA_MAT.ITEM_ENTRADA
  (SEQUENCIAL_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, CODIGO_MATERIAL, CODIGO_ALMOXARIFADO,
   APLICACAO_DIRETA, CODIGO_UNIDADE_MEDIDA, UNIDADE_ENTRADA, QUANTIDADE, QUANTIDADE_CONVERSAO,
   QUANTIDADE_UND, VALOR_MERCADORIA, VALOR_TOTAL, VALOR_UNITARIO, VALOR_UNITARIO_ITEM,
   VALOR_DESCONTO_ITEM, DESPESAS_ACESSORIAS, VALOR_FRETE, CODIGO_NATUREZA_OPERACAO,
   CODIGO_SITUACAO_TRIBUTARIA, SITUACAO_TRIBUTARIA_ICMS, SITUACAO_TRIBUTARIA_IPI,
   SITUACAO_TRIBUTARIA_PIS, SITUACAO_TRIBUTARIA_COFINS, IPI, VALOR_IPI, VALOR_IPI_NFE, CREDITA_IPI,
   ALIQUOTA_IPI_NFE, BASE_CALCULO_IPI, ICMS, ALIQUOTA_ICMS_NFE, VALOR_ICMS_NFE, CREDITA_ICMS,
   CREDITA_ICMS_ST, BASE_CALCULO_ICMS, BASE_CALCULO_ICMS_ST, ALIQUOTA_ICMS_ST, VALOR_ICMS_ST,
   REDUCAO_ICMS, ALIQUOTA_REDUCAO_ICMS_ST, ALIQUOTA_PIS, ALIQUOTA_PERCENTUAL_PIS, VALOR_PIS_NFE,
   ALIQUOTA_COFINS, ALIQUOTA_PERCENTUAL_COFINS, VALOR_COFINS_NFE, CREDITA_PIS, CREDITA_COFINS,
   BASE_CALCULO_PIS, BASE_CALCULO_COFINS, DESCONTO_NOTA, CODIGO_TIPO_CREDITO, CODIGO_BASE_CREDITO,
   PERCENTUAL_DESCONTO, PERCENTUAL_ACRESCIMO, VALOR_DESCONTO, VALOR_ACRESCIMO,
   PERCENTUAL_DESCONTO_ITEM, ACRESCIMO_NOTA, CREDITO_PRESUMIDO_PIS_COFINS, BASE_CALCULO_ISS,
   ALIQUOTA_ISS, VALOR_ISS, TRIBUTACAO_ALTERADA_MANUAL, NUMERO_PARCELA_CIAP_BEM,
   VALOR_ORIGINAL_CIAP_BEM, DESTACA_IPI_BASE_CALCULO_ICMS, DESPESAS_ADUANEIRAS,
   BASE_CALCULO_IMPORTACAO, VALOR_IMPOSTO_IMPORTACAO, IOF, LIBERADO_VALOR_ICMS_NFE,
   LIBERADO_VALOR_IPI_NFE, LIBERADO_VALOR_PIS_NFE, LIBERADO_VALOR_COFINS_NFE, LIBERADO_VALOR_ISS)
VALUES
  (:SEQUENCIAL_ITEM_ENTRADA, :SEQUENCIAL_NOTA_ENTRADA, :CODIGO_MATERIAL, :CODIGO_ALMOXARIFADO,
   :APLICACAO_DIRETA, :CODIGO_UNIDADE_MEDIDA, :UNIDADE_ENTRADA, :QUANTIDADE, :QUANTIDADE_CONVERSAO,
   :QUANTIDADE_UND, :VALOR_MERCADORIA, :VALOR_MERCADORIA, :VALOR_UNITARIO, :VALOR_UNITARIO_ITEM,
   :VALOR_DESCONTO_ITEM, :DESPESAS_ACESSORIAS, :VALOR_FRETE, :CODIGO_NATUREZA_OPERACAO,
   :CODIGO_SITUACAO_TRIBUTARIA, :CODIGO_SITUACAO_TRIBUTARIA, :SITUACAO_TRIBUTARIA_IPI,
   :SITUACAO_TRIBUTARIA_PIS, :SITUACAO_TRIBUTARIA_PIS, :IPI, :VALOR_IPI, :VALOR_IPI_NFE,
   :CREDITA_IPI, :ALIQUOTA_IPI_NFE, :BASE_CALCULO_IPI, :ICMS, :ALIQUOTA_ICMS_NFE, :VALOR_ICMS_NFE,
   :CREDITA_ICMS, :CREDITA_ICMS_ST, :BASE_CALCULO_ICMS, :BASE_CALCULO_ICMS_ST, :ALIQUOTA_ICMS_ST,
   :VALOR_ICMS_ST, :REDUCAO_ICMS, :REDUCAO_ICMS, :ALIQUOTA_PIS, :ALIQUOTA_PIS, :VALOR_PIS_NFE,
   :ALIQUOTA_COFINS, :ALIQUOTA_COFINS, :VALOR_COFINS_NFE, :CREDITA_PIS, :CREDITA_PIS,
   :BASE_CALCULO_PIS, :BASE_CALCULO_COFINS, 0,
   (SELECT MIN(T.CODIGO_TIPO_CREDITO) FROM VORTA_FIS.TIPO_CREDITO_CFOP T
     WHERE T.CODIGO_NATUREZA_OPERACAO = :CODIGO_NATUREZA_OPERACAO),
   (SELECT MIN(B.CODIGO_BASE_CREDITO) FROM VORTA_FIS.BASE_CREDITO_CFOP B
     WHERE B.CODIGO_NATUREZA_OPERACAO = :CODIGO_NATUREZA_OPERACAO),
   0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1)
)sql";

constexpr const char* kSqlUnidadeMedidaV2 = R"sql(
SELECT 1 FROM VORTA_MAT.UNIDADE_MEDIDA WHERE CODIGO_UNIDADE_MEDIDA = :CODIGO_UNIDADE_MEDIDA
)sql";

using Parametros = std::vector<std::pair<std::string, Variant>>;

// "Agrupar Qtde*": the line joins its material without adding its quantity.
bool Marcada(const LinhaMapeamentoXML& l) {
  const std::string a = Trim(l.S("AgruparMaterial"));
  return !a.empty() && (a[0] == 'T' || a[0] == 't' || a[0] == 'Y' || a[0] == 'y');
}

double NumeroOuZero(const std::string& texto) {
  return Trim(texto).empty() ? 0 : ValorTextoXML(texto);
}

double R2(double v) { return ArredondaBanco(2, v); }

}  // namespace

std::vector<LinhaMapeamentoXML> TF_Nota_Entrada_DE_PARA_Produtos_V2::LinhasOrdenadas() {
  std::vector<Linha> linhas;
  TMemTable* r = RxMemoryData;
  for (r->First(); !r->Eof(); r->Next()) {
    Linha l;
    for (int i = 0; i < r->FieldCount(); ++i)
      l.Campos[r->Fields(i)->FieldName()] = r->Fields(i)->Value();
    linhas.push_back(std::move(l));
  }
  // A material's unmarked lines come before its marked ones.
  std::stable_sort(linhas.begin(), linhas.end(), [](const Linha& a, const Linha& b) {
    if (a.S("ProdutoPara") != b.S("ProdutoPara")) return a.S("ProdutoPara") < b.S("ProdutoPara");
    return !Marcada(a) && Marcada(b);
  });
  return linhas;
}

bool TF_Nota_Entrada_DE_PARA_Produtos_V2::DaCategoria(const char* Coluna) const {
  return q_CategoriaEntrada->Active() && !q_CategoriaEntrada->IsEmpty() &&
         q_CategoriaEntrada->FieldByName(Coluna)->AsInteger() == 1;
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2::ConfereAntesDeGravar(std::vector<Linha>& linhas) {
  const std::string info = ".:: Informação ::.";
  ConfereDatasXMLAnterior(*this);
  if (StrToFloatDef(CategoriaTexto(), 0) == 0)
    Para("Operação não realizada! Categoria de Entrada deve ser informada.", info,
         edt_CategoriaEntrada);
  for (TMemTable* t : {RxMemoryData, RxMDistribuicaoCusto})
    if (t->Editing()) t->Post();
  linhas = LinhasOrdenadas();
  for (const Linha& l : linhas) {
    if (Marcada(l)) continue;
    if (Trim(l.S("ProdutoPara")).empty())
      Para("Existe campo Para do produto que deve ser informado.", "informação");
    for (auto [campo, mensagem] :
         {std::pair{"CfopPara", "Existe campo Para do CFOP que deve ser informado."},
          {"IcmsPara", "Existe campo Para do ICMS que deve ser informado."},
          {"IpiPara", "Existe campo Para do IPI que deve ser informado."},
          {"CofinsPara", "Existe campo Para do Pis/Cofins que deve ser informado."}})
      if (Trim(l.S(campo)).empty()) Para(mensagem, "Informação");
    ConfereSentidoCfop(l.S("CfopDe"), l.S("CfopPara"));
    if (Trim(l.S("CfopPara")).size() < 4)
      AvisoEPara("O Campo CFOP Para " + l.S("CfopPara") + " não pode ser menor que 4 dígitos.");
  }
  distribuiCustoOrdensCompra();
  RxMDistribuicaoCusto->SetFiltered(false);
  // Each direct-application material is paid for by its distribution, in
  // whole units.
  for (std::size_t i = 0; i < linhas.size();) {
    const double material = StrToFloatDef(linhas[i].S("ProdutoPara"), 0);
    std::size_t fim = i;
    double itens = 0;
    for (; fim < linhas.size() && StrToFloatDef(linhas[fim].S("ProdutoPara"), 0) == material; ++fim)
      itens += linhas[fim].D("ProdutoValorLiquido");
    if (linhas[i].I("AplicacaoDireta") == 1) {
      double distribuido = 0;
      TMemTable* d = RxMDistribuicaoCusto;
      for (d->First(); !d->Eof(); d->Next())
        if (StrToFloatDef(d->FieldByName("ProdutoPara")->AsString(), 0) == material)
          distribuido += d->FieldByName("Valor")->AsFloat();
      if (UnidadesPar(itens) != UnidadesPar(distribuido))
        AvisoEPara("Valor da Distribuição Financeira não confere com os itens da nota. Item:" +
                   linhas[i].S("ProdutoPara"));
    }
    i = fim;
  }
  if (!RxMTitulos->IsEmpty()) {
    int64_t titulos = 0;
    for (RxMTitulos->First(); !RxMTitulos->Eof(); RxMTitulos->Next()) {
      // A title of nothing is no payable, whatever the total says.
      const int64_t valor = Centavos(RxMTitulos->FieldByName("Valor")->AsFloat());
      if (valor <= 0) Para(kTituloSemValorXML, "Informação");
      titulos += valor;
    }
    if (UnidadesPar(StrToFloat(StringReplace(ValorTotal, ".", ",", true, false))) !=
        UnidadesPar(static_cast<double>(titulos) / 100.0))
      Para("Valor dos Títulos não confere com os itens da nota.", "Informação");
  }
  ConfereEntidadeXMLAnterior(*this, DaCategoria("DEVOLUCAO"), cliente_);
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2::B_GravaClick(TObject*) {
  // The category typed and not yet left builds the lines on its exit.
  ExecutaOnExit();
  geraCustoMedio = false;
  // The note is saved under the category in the field, by that category's
  // rules, whatever the form took before.
  const double categoria = StrToFloatDef(CategoriaTexto(), 0);
  if (categoria != 0) AbreCategoria(categoria);
  std::vector<Linha> linhas;
  ConfereAntesDeGravar(linhas);
  // The unit costs worked out again go with the note, or neither is there.
  NaTransacao(*DataModule_Library->Database1, [&] {
    GravaNota(linhas);
    atualizaDadosCustoMedioUnitario(SequencialNotaGravada);
  });
  // Success is told only once the note is committed.
  Application().MessageBox("Dados Importados com sucesso.", "Informação",
                           MB_OK | MB_ICONINFORMATION);
  if (Origem.LimpaChaveAcesso) Origem.LimpaChaveAcesso();
  Close();
  // The note stays saved whatever the follow-ups below meet.
  if (Origem.moverXML) Origem.moverXML();
  // The earlier list that opened the import shows the new note.
  if (geraCustoMedio && F_Nota_Entrada && F_Nota_Entrada->telaChamadaNotaEntrada)
    F_Nota_Entrada->FormShow(this);
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2::GravaNota(std::vector<Linha>& linhas) {
  const double nota = ProximoSequencial("VORTA_MAT.SQ_NOTA_ENTRADA");
  SequencialNotaGravada = nota;
  const bool cte = TipoDocumento == "CTe";
  auto modelo = AbreQuery(kSqlModeloEfdV2, {{"CODIGO", Variant(Especie)}});
  const std::string codigoModelo =
      modelo->IsEmpty() ? "" : modelo->FieldByName("CODIGO")->AsString();
  Variant ligacao, tensao;
  if (codigoModelo == "06" || codigoModelo == "28" || codigoModelo == "29") {
    auto p = AbreQuery(kSqlParametrosMateriaisV2, {{"CODIGO_EMPRESA", Origem.codEmpresa}});
    if (!p->IsEmpty()) {
      ligacao = p->FieldByName("CODIGO_TIPO_LIGACAO")->Value();
      tensao = p->FieldByName("CODIGO_GRUPO_TENSAO")->Value();
    }
  }
  const TDateTime entrada = DateOf(StrToDate(edt_Data->Text()));
  CabecalhoXMLAnterior c;
  c.Sequencial = nota;
  c.Empresa = Origem.codEmpresa;
  c.Categoria = FSeqCategoriaEntrada;
  c.Modelo =
      modelo->IsEmpty() ? Variant() : modelo->FieldByName("ID_MODELO_DOCUMENTO_EFD")->Value();
  c.Ligacao = ligacao;
  c.Tensao = tensao;
  c.Devolucao = DaCategoria("DEVOLUCAO");
  c.Cliente = cliente_;
  c.TotalProdutos = cte ? 0.0 : NumeroOuZero(TotalProdutos);
  c.ValorServico = cte ? NumeroOuZero(valorServico) : 0.0;
  InsereNotaXMLAnterior(ParametrosNotaXMLAnterior(*this, c));
  verificaOrdemCompraDireta();
  AprendeCodigosFornecedorXML(linhas, codFornec);
  GravaItens(linhas);
  TMemTable* d = RxMDistribuicaoCusto;
  d->SetFiltered(false);
  for (d->First(); !d->Eof(); d->Next()) {
    const double almoxarifado = d->FieldByName("CodigoAlmoxarifado")->AsFloat();
    const std::string objeto = Trim(d->FieldByName("CodigoObjetoCusto")->AsString());
    InsereDistribuicaoXML(
        nota, Variant(StrToFloatDef(d->FieldByName("ProdutoPara")->AsString(), 0)),
        Variant(almoxarifado != 0 ? almoxarifado : ultimoAlmoxarifado_),
        objeto.empty() ? Variant() : Variant(StrToFloatDef(objeto, 0)),
        d->FieldByName("CodigoContaContabil")->Value(), d->FieldByName("Valor")->Value());
  }
  if (TemOrdens()) GravaOrdensEntreguesXMLAnterior(nota, Memo_OrdemCompra->Lines.Items(), entrada);
  GravaTitulosNotaXML(*RxMTitulos, ValorOuZero(Origem.codEmpresa), nota, NumeroNota, entrada,
                      EmpresaLocalXML::DoUsuarioOuParametros, [](const std::string& mensagem) {
                        MessageDlg(mensagem, mtError, {mbOK});
                        Abort();
                      });
  gravaDocumentosRelacionados(nota);
  AtualizaCaixasTransferenciaXMLAnterior(nota);
  gravaArquivoXML(nota);
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2::GravaItens(std::vector<Linha>& linhas) {
  const bool cte = TipoDocumento == "CTe";
  const bool complemento = DaCategoria("NOTA_COMPLEMENTO");
  const double nota = SequencialNotaGravada;
  struct Item {
    Linha Primeira;
    std::map<std::string, Variant> c;
    double D(const char* n) const {
      auto i = c.find(n);
      return i == c.end() ? 0 : ValorOuZero(i->second);
    }
    std::string S(const char* n) const {
      auto i = c.find(n);
      return i == c.end() || i->second.IsNull() ? std::string() : i->second.AsString();
    }
  };
  std::vector<Item> itens;
  for (std::size_t i = 0; i < linhas.size();) {
    const double material = StrToFloatDef(linhas[i].S("ProdutoPara"), 0);
    const Linha& primeira = linhas[i];
    if (!complemento && !Marcada(primeira) && primeira.D("QuantidadeConvertida") == 0)
      Para(
          "Atenção! Existem itens sem quantidade informada!\r\nPara gravar o item é necessário "
          "que a quantidade esteja preenchida! Por Favor Verifique os itens!",
          "Informação");
    Item item;
    item.Primeira = primeira;
    for (const char* c : {"id_item", "ProdutoPara", "DescricaoProdutoPara", "FatorConversao",
                          "QuantidadeCompra", "AplicacaoDireta"})
      item.c[c] = primeira.V(c);
    const char* const aliquotas[] = {"AliquotaIPI", "AliquotaPis", "AliquotaCofins", "AliquotaIcms",
                                     "AliquotaIcmsST"};
    double quantidade = 0, convertida = 0;
    for (; i < linhas.size() && StrToFloatDef(linhas[i].S("ProdutoPara"), 0) == material; ++i) {
      const Linha& l = linhas[i];
      for (const char* c :
           {"ProdutoValor", "ReducaoIcms", "BaseCalculoIcmsST", "ValorIcmsST", "BaseCalculoIPI",
            "ValorIPI", "BaseCalculoPIS", "BaseCalculoCofins", "ValorPIS", "ValorCofins",
            "BaseCalculoIcms", "ValorIcms", "DescontoItem", "DespesasAcessorias", "ValorFrete"})
        item.c[c] = Variant(item.D(c) + l.D(c));
      if (!Marcada(l)) {
        quantidade += l.D("ProdutoQtde");
        convertida += l.D("QuantidadeConvertida");
        for (const char* c : {"CodigoAlmoxarifado", "UnidadeMedida", "UnidadeMaterial",
                              "UnidadeEstoque", "CfopPara", "IcmsPara", "CofinsPara", "IpiPara"})
          item.c[c] = l.V(c);
      } else {
        // A marked line's quantity is the material's whole quantity.
        quantidade = l.D("ProdutoQtde");
        convertida = l.D("QuantidadeConvertida");
        if (l.D("CodigoAlmoxarifado") > 0) item.c["CodigoAlmoxarifado"] = l.V("CodigoAlmoxarifado");
        for (const char* c : {"UnidadeMedida", "UnidadeMaterial", "UnidadeEstoque"})
          if (!Trim(l.S(c)).empty()) item.c[c] = l.V(c);
      }
      if (!cte)
        for (const char* a : aliquotas) item.c[a] = l.V(a);
    }
    if (cte)
      for (const char* a : aliquotas) item.c[a] = primeira.V(a);
    item.c["ProdutoQtde"] = Variant(quantidade);
    item.c["QuantidadeConvertida"] = Variant(convertida);
    item.c["ProdutoUnitario"] = Variant(quantidade > 0 ? item.D("ProdutoValor") / quantidade : 0.0);
    ultimoAlmoxarifado_ = item.D("CodigoAlmoxarifado");
    itens.push_back(std::move(item));
  }
  // What the clerk confirmed is what the category proposes next time.
  for (const Linha& l : linhas) {
    const std::string unidade = Trim(l.S("UnidadeMedida"));
    if (!unidade.empty()) {
      const Variant material(StrToFloatDef(l.S("ProdutoPara"), -1));
      GuardaConversaoXML(material, unidade, Variant(l.D("FatorConversao")),
                         ConverteUnidadeXML(material, unidade));
    }
    if (Marcada(l)) continue;
    AprendeDeParaXML(TabelaDeParaXML::Cfop, FSeqCategoriaEntrada, l.S("CfopDe"), l.S("CfopPara"));
    AprendeDeParaXML(TabelaDeParaXML::Icms, FSeqCategoriaEntrada,
                     l.S("IcmsDe").empty() ? "000" : l.S("IcmsDe"), l.S("IcmsPara"));
    AprendeDeParaXML(TabelaDeParaXML::Ipi, FSeqCategoriaEntrada,
                     l.S("IpiDe").empty() ? "049" : SituacaoTresDigitos(l.S("IpiDe")),
                     SituacaoTresDigitos(l.S("IpiPara")));
    if (!l.S("CofinsDe").empty())
      AprendeDeParaXML(TabelaDeParaXML::PisCofins, FSeqCategoriaEntrada, l.S("CofinsDe"),
                       l.S("CofinsPara"));
  }
  const double totalNota = NumeroOuZero(ValorTotal);
  for (Item& item : itens) {
    const double material = StrToFloatDef(item.S("ProdutoPara"), -1);
    if (!verificaAlmoxarifadoPermitido(item.D("CodigoAlmoxarifado"), material)) Abort();
    const std::string unidade = item.S("UnidadeMaterial") != item.S("UnidadeMedida")
                                    ? item.S("UnidadeMaterial")
                                    : item.S("UnidadeMedida");
    validaUnidadeMedida(unidade);
    const double baseItem = R2(item.D("ProdutoValor")) - R2(item.D("DescontoItem")) +
                            R2(item.D("DespesasAcessorias")) + R2(item.D("ValorFrete"));
    auto base = [&](const char* campo) {
      if (cte) return totalNota;
      return item.D(campo) == 0 ? baseItem : item.D(campo);
    };
    Parametros p;
    auto ipi =
        AbreQuery(kSqlTributacaoIpiV2,
                  {{"CODIGO_SITUACAO_IPI", Variant(SituacaoTresDigitos(item.S("IpiPara")))}});
    const bool creditaIpi = ipi->IsEmpty() || ipi->Fields(0)->AsInteger() == 1;
    p.insert(p.end(), {{"IPI", Variant(item.D("AliquotaIPI"))},
                       {"VALOR_IPI", Variant(item.D("ValorIPI"))},
                       {"VALOR_IPI_NFE", Variant(item.D("ValorIPI"))},
                       {"CREDITA_IPI", Variant(creditaIpi ? 1 : 0)},
                       {"ALIQUOTA_IPI_NFE", Variant(creditaIpi ? item.D("AliquotaIPI") : 0.0)},
                       {"BASE_CALCULO_IPI", Variant(creditaIpi ? base("BaseCalculoIPI") : 0.0)}});
    auto icms = AbreQuery(
        kSqlTributacaoIcmsV2,
        {{"CODIGO_SITUACAO_TRIBUTARIA", Variant(SituacaoTresDigitos(item.S("IcmsPara")))}});
    const bool creditaIcms = icms->IsEmpty() || icms->Fields(0)->AsInteger() == 1;
    const bool creditaSt = !icms->IsEmpty() && icms->Fields(1)->AsInteger() == 1;
    p.insert(p.end(), {{"ICMS", Variant(creditaIcms ? item.D("AliquotaIcms") : 0.0)},
                       {"ALIQUOTA_ICMS_NFE", Variant(creditaIcms ? item.D("AliquotaIcms") : 0.0)},
                       {"VALOR_ICMS_NFE", Variant(creditaIcms ? item.D("ValorIcms") : 0.0)},
                       {"CREDITA_ICMS", Variant(creditaIcms ? 1 : 0)},
                       {"CREDITA_ICMS_ST", Variant(creditaSt ? 1 : 0)},
                       {"BASE_CALCULO_ICMS", Variant(base("BaseCalculoIcms"))}});
    auto pis = AbreQuery(kSqlTributacaoPisCofinsV2,
                         {{"CODIGO_SITUACAO_PIS_COFINS", Variant(item.S("CofinsPara"))}});
    const bool creditaPis =
        pis->IsEmpty() || (pis->Fields(0)->AsInteger() == 1 && pis->Fields(1)->AsInteger() != 1);
    auto seCredito = [&](const char* c) { return Variant(creditaPis ? item.D(c) : 0.0); };
    const double basePis = cte ? item.D("BaseCalculoPIS") : base("BaseCalculoPIS");
    const double baseCofins = cte ? item.D("BaseCalculoCofins") : base("BaseCalculoCofins");
    p.insert(p.end(), {{"ALIQUOTA_PIS", seCredito("AliquotaPis")},
                       {"VALOR_PIS_NFE", seCredito("ValorPIS")},
                       {"ALIQUOTA_COFINS", seCredito("AliquotaCofins")},
                       {"VALOR_COFINS_NFE", seCredito("ValorCofins")},
                       {"CREDITA_PIS", Variant(creditaPis ? 1 : 0)},
                       {"BASE_CALCULO_PIS", Variant(basePis)},
                       {"BASE_CALCULO_COFINS", Variant(baseCofins)}});
    if (creditaIpi || creditaIcms || creditaSt || creditaPis) geraCustoMedio = true;
    const double convertida = item.D("QuantidadeConvertida");
    p.insert(p.end(),
             {{"SEQUENCIAL_ITEM_ENTRADA", Variant(ProximoSequencial("VORTA_MAT.SQ_ITEM_ENTRADA"))},
              {"SEQUENCIAL_NOTA_ENTRADA", Variant(nota)},
              {"CODIGO_MATERIAL", Variant(material)},
              {"CODIGO_ALMOXARIFADO", Variant(item.D("CodigoAlmoxarifado"))},
              {"APLICACAO_DIRETA", Variant(static_cast<int>(item.D("AplicacaoDireta")))},
              {"CODIGO_UNIDADE_MEDIDA", Variant(unidade)},
              {"UNIDADE_ENTRADA", Variant(item.S("UnidadeEstoque"))},
              {"QUANTIDADE", Variant(convertida)},
              {"QUANTIDADE_CONVERSAO", Variant(item.D("ProdutoQtde"))},
              {"QUANTIDADE_UND",
               Variant(retornaQtd(unidade, convertida, item.D("ProdutoQtde"), material))},
              {"VALOR_MERCADORIA", Variant(item.D("ProdutoValor") - item.D("DescontoItem"))},
              {"VALOR_UNITARIO", Variant(convertida > 0 ? item.D("ProdutoValor") / convertida
                                                        : item.D("ProdutoValor"))},
              {"VALOR_UNITARIO_ITEM", Variant(item.D("ProdutoUnitario"))},
              {"VALOR_DESCONTO_ITEM", Variant(item.D("DescontoItem"))},
              {"DESPESAS_ACESSORIAS", Variant(item.D("DespesasAcessorias"))},
              {"VALOR_FRETE", Variant(item.D("ValorFrete"))},
              {"CODIGO_NATUREZA_OPERACAO", Variant(item.S("CfopPara"))},
              {"CODIGO_SITUACAO_TRIBUTARIA", Variant(item.S("IcmsPara"))},
              {"SITUACAO_TRIBUTARIA_IPI", Variant(item.S("IpiPara"))},
              {"SITUACAO_TRIBUTARIA_PIS", Variant(item.S("CofinsPara"))},
              {"BASE_CALCULO_ICMS_ST", Variant(item.D("BaseCalculoIcmsST"))},
              {"ALIQUOTA_ICMS_ST", Variant(item.D("AliquotaIcmsST"))},
              {"VALOR_ICMS_ST", Variant(item.D("ValorIcmsST"))},
              {"REDUCAO_ICMS", Variant(item.D("ReducaoIcms"))}});
    ExecutaSQL(kSqlInsereItemNotaV2, p);
    if (cte) GravaParametrosCte(item.Primeira, p);
  }
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2::validaUnidadeMedida(const std::string& unidade_medida) {
  if (AbreQuery(kSqlUnidadeMedidaV2, {{"CODIGO_UNIDADE_MEDIDA", Variant(unidade_medida)}})
          ->IsEmpty())
    Para("Unidade de Medida informada não existe! Por Favor verifique!", "Nota Entrada");
}

bool TF_Nota_Entrada_DE_PARA_Produtos_V2::verificaAlmoxarifadoPermitido(double Almoxarifado,
                                                                        double Material) {
  return AlmoxarifadoPermitidoXMLAnterior(Almoxarifado, Material);
}

double TF_Nota_Entrada_DE_PARA_Produtos_V2::retornaQtd(const std::string& unidade,
                                                       double qtdeConvertida, double produtoQtde,
                                                       double codigoMaterial) {
  return QuantidadeCompraXMLAnterior(codigoMaterial, produtoQtde, qtdeConvertida, unidade,
                                     calcula_qtd != 0);
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2::gravaDocumentosRelacionados(double Nota) {
  if (!DaCategoria("RELACIONAR_DOCUMENTOS")) return;
  GravaDocumentosRelacionadosXML(*RxMemoryDocRelacionados, ValorOuZero(Origem.codEmpresa), Nota,
                                 false, true);
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2::gravaArquivoXML(double Nota) {
  GravaArquivoXMLAnterior(Nota, XMLDocument1->Text());
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2::atualizaDadosCustoMedioUnitario(double Nota) {
  if (!geraCustoMedio) return;
  RecalculaCustoMedioXMLAnterior(this, Nota, DateOf(StrToDate(edt_Data->Text())),
                                 Origem.codEmpresa);
}

}  // namespace vorta
