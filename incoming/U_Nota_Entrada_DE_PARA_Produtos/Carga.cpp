// Binding the document, loading its header, issuer, payable titles and the
// documents a CT-e carries, and the category exit that starts the mapping.
#include "frame/C_PesquisaGlobal5.h"
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasConsulta.h"
#include "frame/RotinasNumeros.h"
#include "incoming/RotinasImportacaoXML.h"
#include "incoming/U_Nota_Entrada_DE_PARA_Produtos.h"
#include "platform/core/Format.h"

namespace vorta {

namespace {

constexpr const char* kSqlEmitente = R"sql(
SELECT E.ID_ENTIDADE, E.NOME, E.UF, F.CODIGO_FORNECEDOR
  FROM VORTA_VEN.ENTIDADE E, VORTA_MAT.FORNECEDOR F
 WHERE F.ID_ENTIDADE = E.ID_ENTIDADE
   AND F.CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR
)sql";

constexpr const char* kSqlEmitentePorCNPJ = R"sql(
SELECT E.ID_ENTIDADE, E.NOME, E.UF, F.CODIGO_FORNECEDOR
  FROM VORTA_VEN.ENTIDADE E, VORTA_MAT.FORNECEDOR F
 WHERE F.ID_ENTIDADE (+) = E.ID_ENTIDADE
   AND E.CPF_CNPJ = :CPF_CNPJ
 ORDER BY F.CODIGO_FORNECEDOR
)sql";

constexpr const char* kSqlFornecedorTitulo = R"sql(
SELECT RAZAO_SOCIAL FROM VORTA_MAT.FORNECEDOR WHERE CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR
)sql";

constexpr const char* kSqlBuscaNfe = R"sql(
SELECT ID_NOTA_FISCAL, SEQUENCIAL_NOTA, ESPECIE, SERIE, NUMERO_DOCUMENTO, DATA_EMISSAO
  FROM VORTA_NFE.NOTA_FISCAL
 WHERE CHAVE_ACESSO = :CHAVE_ACESSO
   AND CODIGO_EMPRESA = :CODIGO_EMPRESA
)sql";

constexpr const char* kSqlPesquisaCategoria = R"sql(
SELECT SEQUENCIAL_CATEGORIA_ENTRADA "Código", DESCRICAO "Descrição"
  FROM VORTA_MAT.CATEGORIA_NOTA_ENTRADA
)sql";

void RecusaCaixa(const std::string& texto, const std::string& titulo) {
  Application().MessageBox(texto, titulo, MB_OK | MB_ICONINFORMATION);
  Abort();
}

}  // namespace

void TF_Nota_Entrada_DE_PARA_Produtos::ExecutaWS() {
  const std::string& texto = TextoRecebido;
  if (Especie_XML == "CTE") {
    DocXMLCTe = LeCTeXML(texto);
    if (DocXMLCTe.Versao != "1.04")
      throw EXMLDocumento(
          "Versão de XML não suportada! Apenas permitida versão 1.04 do layout do CTe!");
    CNPJDestinatario = DocXMLCTe.dest.Documento();
    CNPJEmitente = DocXMLCTe.emit.CNPJ;
    CNPJEmitenteCTe = DocXMLCTe.CNPJTomador(&CNPJTipoCTe);
  } else {
    DocXML = LeNFeXML(texto);
    if (DocXML.Versao != "2.00")
      throw EXMLDocumento(
          "Versão de XML não suportada! Apenas permitida versão 2.00 do layout da NFe!");
    CNPJDestinatario = DocXML.dest.Documento();
    CNPJEmitente = DocXML.emit.CNPJ;
  }
}

void TF_Nota_Entrada_DE_PARA_Produtos::FormShow(TObject* Sender) {
  TF_DetailGrid5::FormShow(Sender);
  contadorTitulos_ = 1;
  edt_CategoriaEntrada->Clear();
  TipoDocumentoXML = Especie_XML == "CTE" ? "CTe" : "NFe";
  const bool cte = TipoDocumentoXML == "CTe";
  pgcItens->Height = cte ? 135 : 347;
  pTituloPagar->SetVisible(cte);
  q_CategoriaEntrada->Close();
  RxMemoryData->EmptyTable();
  LeCabecalho();
  for (TControl* c : std::initializer_list<TControl*>{lblOrdemCompra, Memo_OrdemCompra,
                                                      B_OrdemCompra, B_LimpaOC, btnPreview})
    c->SetVisible(!cte);
  tsItensCompra->TabVisible = !cte;
  pgcItens->SetActivePage(tsItensNota);
  gbDocumentosReferenciados->SetVisible(cte);
  LeEmitente();
  if (DataEmissao != "//") {
    edt_DataEmi->SetText(DataEmissao);
    edt_DataEmi->SetEnabled(false);
  } else {
    edt_DataEmi->SetEnabled(true);
  }
  L_Documento->Caption = NumeroNota;
  L_Valor->Caption = ValorTotal;
  CarregaTitulos();
  if (cte) CarregaDocumentosCTe();
  Confere = true;
  if (edt_DataEmi->CanFocus())
    edt_DataEmi->SetFocus();
  else if (edt_Data->CanFocus())
    edt_Data->SetFocus();
}

void TF_Nota_Entrada_DE_PARA_Produtos::LeCabecalho() {
  if (TipoDocumentoXML == "NFe") {
    const TNFeXML& n = DocXML;
    ChaveAcessoNFe = n.Id;
    // Layout 2.00 writes the emission day in dEmi; dhEmi came later.
    DataEmissao = DataTextoXML(n.ide.dhEmi.empty() ? n.ide.dEmi : n.ide.dhEmi);
    NumeroNota = n.ide.nNF;
    Serie = n.ide.serie;
    Especie = n.ide.mod;
    DespesasAcessorias = n.ICMSTot.vOutro;
    ValorTotal = n.ICMSTot.vNF;
    Descontos = n.ICMSTot.vDesc;
    TotalProdutos = n.ICMSTot.vProd;
    ValorIPI = n.ICMSTot.vIPI;
    ValorFrete = n.ICMSTot.vFrete;
    SubstituicaoICMS = n.ICMSTot.vST;
    PesoBruto = PesoLiquido = EspVol = "";
    // The weights and kind are those of the last volume.
    for (const TVolumeXML& v : n.transp.vol) {
      PesoBruto = v.pesoB;
      PesoLiquido = v.pesoL;
      EspVol = v.esp;
    }
    PlacaTransporte = n.transp.placa;
    UFTransportadora = n.transp.transporta.UF;
    return;
  }
  const TCTeXML& c = DocXMLCTe;
  ChaveAcessoNFe = c.ChaveAcesso();
  DataEmissao = DataTextoXML(c.ide.dhEmi);
  NumeroNota = c.ide.nCT;
  Serie = c.ide.serie;
  Especie = "57";
  DespesasAcessorias = Descontos = TotalProdutos = ValorIPI = ValorFrete = SubstituicaoICMS = "0";
  ValorTotal = valorServico = c.vTPrest;
  PesoBruto = PesoLiquido = EspVol = "0";
  PlacaTransporte.clear();
  UFTransportadora.clear();
}

void TF_Nota_Entrada_DE_PARA_Produtos::LeEmitente() {
  auto q = codigo_fornecedor != 0
               ? AbreQuery(kSqlEmitente, {{"CODIGO_FORNECEDOR", Variant(codigo_fornecedor)}})
               : AbreQuery(kSqlEmitentePorCNPJ, {{"CPF_CNPJ", Variant(CNPJEmitente)}});
  if (q->IsEmpty()) RecusaCaixa("Entidade não cadastrada", "Importação XML");
  IdEntidade = q->FieldByName("ID_ENTIDADE")->AsFloat();
  // Titles, the carrier's rule and the save read the issuer as a supplier:
  // it is kept as its supplier code, the entity id beside it.
  codFornec = codigo_fornecedor = ValorOuZero(q->FieldByName("CODIGO_FORNECEDOR")->Value());
  UF = q->FieldByName("UF")->AsString();
  NomeEmitente = q->FieldByName("NOME")->AsString();
  L_Remetente->Caption = NomeEmitente;
}

void TF_Nota_Entrada_DE_PARA_Produtos::AdicionaTitulo(double Valor, const std::string& Numero,
                                                      const Variant& Vencimento, int Aprovado,
                                                      const std::string& RazaoSocial) {
  RxMTitulos->Append();
  RxMTitulos->FieldByName("Valor")->SetValue(Variant(Valor));
  RxMTitulos->FieldByName("NumeroDuplicata")->SetAsString(Numero);
  RxMTitulos->FieldByName("DataVencimento")->SetValue(Vencimento);
  RxMTitulos->FieldByName("Fornecedor")->SetValue(Variant(codFornec));
  RxMTitulosfornecedorChange();
  RxMTitulos->FieldByName("RazaoSocial")
      ->SetAsString(RazaoSocial.empty() ? NomeEmitente : RazaoSocial);
  RxMTitulos->FieldByName("Sequencial")->SetValue(Variant(contadorTitulos_++));
  RxMTitulos->FieldByName("Aprovado")->SetValue(Variant(Aprovado));
  RxMTitulos->Post();
}

void TF_Nota_Entrada_DE_PARA_Produtos::RxMTitulosfornecedorChange() {
  const Variant fornecedor = RxMTitulos->FieldByName("Fornecedor")->Value();
  if (fornecedor.IsNull()) return;
  auto q = AbreQuery(kSqlFornecedorTitulo, {{"CODIGO_FORNECEDOR", fornecedor}});
  if (q->IsEmpty()) {
    if (RxMTitulos->Editing()) RxMTitulos->Cancel();
    RecusaCaixa("Fornecedor não existe!", "Títulos");
  }
  if (RxMTitulos->State() != dsInsert && RxMTitulos->State() != dsEdit) RxMTitulos->Edit();
  RxMTitulos->FieldByName("RazaoSocial")->SetAsString(q->Fields(0)->AsString());
}

void TF_Nota_Entrada_DE_PARA_Produtos::CarregaTitulos() {
  RxMTitulos->EmptyTable();
  if (TipoDocumentoXML == "NFe") {
    for (const TDuplicataXML& dup : DocXML.cobr.dup) {
      const TDateTime d = DataXML(dup.dVenc);
      AdicionaTitulo(ValorTextoXML(dup.vDup), dup.nDup, d.Value == 0 ? Variant() : Variant(d), 0);
    }
    return;
  }
  auto regra = RegrasFreteTransportadoraXML(
      codFornec, SeqCategoriaEntrada.IsNull() ? 0.0 : ValorOuZero(SeqCategoriaEntrada));
  sbInserirTitulo->SetEnabled(true);
  sbExcluirTitulo->SetEnabled(true);
  if (!regra->IsEmpty() && regra->FieldByName("GERA_TITULO_FRETE_AUTO")->AsInteger() == 1)
    return ParcelasTransportadora(*regra, true);
  TitulosDaCobrancaCTe(*regra);
}

std::string TF_Nota_Entrada_DE_PARA_Produtos::Transportadora(TQuery& regra) {
  // The titles are paid to the carrier, under its own name.
  return regra.IsEmpty() ? std::string() : regra.FieldByName("RAZAO_SOCIAL")->AsString();
}

void TF_Nota_Entrada_DE_PARA_Produtos::TitulosDaCobrancaCTe(TQuery& regra) {
  // The instalments after the invoice split its value, each with its own
  // value and due date; an invoice without instalments is one title of its
  // original value. Taking both would bill the freight twice.
  const TCobrancaXML& cobr = DocXMLCTe.cobr;
  if (!cobr.TemFatura) return;
  const TDateTime emissao = DataXML(DocXMLCTe.ide.dhEmi);
  const Variant vencimentoEmissao = emissao.Value == 0 ? Variant() : Variant(emissao);
  const std::string transportadora = Transportadora(regra);
  if (cobr.dup.empty())
    AdicionaTitulo(ValorTextoXML(cobr.fat.vOrig), NumeroNota, vencimentoEmissao, 0, transportadora);
  for (const TDuplicataXML& dup : cobr.dup) {
    const TDateTime vencimento = DataXML(dup.dVenc);
    AdicionaTitulo(ValorTextoXML(dup.vDup), NumeroNota,
                   vencimento.Value == 0 ? vencimentoEmissao : Variant(vencimento), 0,
                   transportadora);
  }
}

void TF_Nota_Entrada_DE_PARA_Produtos::ParcelasTransportadora(TQuery& regra,
                                                              bool consideraCriterio) {
  sbInserirTitulo->SetEnabled(false);
  sbExcluirTitulo->SetEnabled(false);
  // Instalments in cents: each its share rounded half away from zero, the
  // last (under the "S" criterion) the remainder, so they add up exactly.
  const int64_t total = CentavosTextoXML(ValorTotal.empty() ? "0" : ValorTotal);
  int64_t acumulado = 0;
  const TDateTime emissao = DataXML(DocXMLCTe.ide.dhEmi);
  regra.First();
  const std::string transportadora = Transportadora(regra);
  for (; !regra.Eof(); regra.Next()) {
    if (regra.FieldByName("NUMERO")->IsNull()) continue;
    const int numero = regra.FieldByName("NUMERO")->AsInteger();
    const int ultima = regra.FieldByName("ULTIMA_PARCELA")->AsInteger();
    const bool criterioS = regra.FieldByName("CRITERIO_APROVACAO_PARCELAS")->AsString() == "S";
    int64_t valor = 0;
    if ((criterioS || !consideraCriterio) && ultima == numero) {
      valor = total - acumulado;
    } else {
      valor = Centavos(
          ArredondaBanco(2, regra.FieldByName("PERCENTUAL")->AsFloat() * (total / 100.0) / 100.0));
      acumulado += valor;
    }
    if (valor <= 0) continue;
    const int aprovado = numero == 1 && ultima > 1 && (criterioS || !consideraCriterio) ? 1 : 0;
    AdicionaTitulo(
        valor / 100.0, NumeroNota,
        Variant(TDateTime{emissao.Value + regra.FieldByName("DIAS_VENCIMENTO")->AsFloat()}),
        aprovado, transportadora);
  }
}

void TF_Nota_Entrada_DE_PARA_Produtos::CarregaDocumentosCTe() {
  RxMemoryDocRelacionados->EmptyTable();
  const TCTeXML& c = DocXMLCTe;
  const std::vector<TNotaPapelXML>& papel =
      !c.DocumentosRemetente.infNF.empty() ? c.DocumentosRemetente.infNF : c.DocumentosNormal.infNF;
  TMemTable* d = RxMemoryDocRelacionados;
  for (const TNotaPapelXML& nf : papel) {
    d->Append();
    d->FieldByName("chaveacesso")->SetAsString("");
    d->FieldByName("DataEmissao")->SetAsString(DataTextoXML(nf.dEmi));
    d->FieldByName("serie")->SetAsString(nf.serie);
    d->FieldByName("Nota")->SetValue(Variant(StrToFloatDef(nf.nDoc, 0)));
    d->FieldByName("Mod")->SetAsString(nf.mod);
    d->FieldByName("Valor")->SetAsString(nf.vNF);
    const std::string especie = nf.mod == "01" || nf.mod == "1"   ? "NF"
                                : nf.mod == "04" || nf.mod == "4" ? "NFP"
                                                                  : "";
    d->FieldByName("especie")->SetAsString(especie);
    d->Post();
  }
  for (const std::string& chave : c.DocumentosRemetente.infNFe) {
    auto q = AbreQuery(kSqlBuscaNfe, {{"CHAVE_ACESSO", Variant(chave)},
                                      {"CODIGO_EMPRESA", Variant(CodigoEmpresa)}});
    d->Append();
    d->FieldByName("chaveacesso")->SetAsString(chave);
    if (!q->IsEmpty()) {
      d->FieldByName("DataEmissao")->SetAsString(q->FieldByName("DATA_EMISSAO")->AsString());
      d->FieldByName("serie")->SetAsString(q->FieldByName("SERIE")->AsString());
      d->FieldByName("Nota")->SetValue(q->FieldByName("NUMERO_DOCUMENTO")->Value());
    }
    d->FieldByName("especie")->SetAsString("NFe");
    d->FieldByName("Mod")->SetAsString("NFe");
    d->Post();
  }
}

double TF_Nota_Entrada_DE_PARA_Produtos::CategoriaDigitada() const {
  return StrToFloatDef(Trim(edt_CategoriaEntrada->Text()), 0);
}

bool TF_Nota_Entrada_DE_PARA_Produtos::Devolucao() const {
  return q_CategoriaEntrada->Active() && !q_CategoriaEntrada->IsEmpty() &&
         q_CategoriaEntrada->FieldByName("DEVOLUCAO")->AsInteger() == 1;
}

void TF_Nota_Entrada_DE_PARA_Produtos::edt_CategoriaEntradaExit(TObject*) {
  const double categoria = CategoriaDigitada();
  lblCategoria->Caption = BuscaValorCampo("VORTA_MAT.CATEGORIA_NOTA_ENTRADA", "DESCRICAO",
                                          "SEQUENCIAL_CATEGORIA_ENTRADA", Variant(categoria))
                              .AsString();
  if (categoria <= 0) return;
  // A corrected category is taken whole, as the first: the note, its
  // counterpart, its titles and what it learns follow the category it is
  // saved under. Only the lines stay as the first category mapped them,
  // with whatever the clerk has mended on them since.
  q_CategoriaEntrada->Close();
  q_CategoriaEntrada->ParamByName("SEQUENCIAL_CATEGORIA_ENTRADA").SetValue(Variant(categoria));
  q_CategoriaEntrada->Open();
  if (q_CategoriaEntrada->IsEmpty()) {
    if (edt_CategoriaEntrada->CanFocus()) edt_CategoriaEntrada->SetFocus();
    RecusaCaixa("Categoria de entrada não cadastrada", ".:: Informação ::.");
  }
  SeqCategoriaEntrada = Variant(categoria);
  if (old_Categoria == 0) {
    old_Categoria = categoria;
    buscaDeParaCategoria();
  }
  // Leaving the field, changed or not, makes the CT-e's titles anew: the
  // clerk gets the document's back that way.
  ConstroiNaSaida(*edt_CategoriaEntrada, [this] { geraTitulosAutomaticos(); });
}

void TF_Nota_Entrada_DE_PARA_Produtos::b_PesquisaClick(TObject* Sender) {
  if (Sender != b_Pesquisa) return;
  const Variant escolha =
      F_PesquisaGlobal5->Open(kSqlPesquisaCategoria, 1, "Descrição", pgWordSearch, 3, 2);
  if (escolha.IsNull()) return;
  edt_CategoriaEntrada->SetText(escolha.AsString());
  edt_CategoriaEntradaExit(edt_CategoriaEntrada);
}

}  // namespace vorta
