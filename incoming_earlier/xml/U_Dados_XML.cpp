#include "incoming_earlier/xml/U_Dados_XML.h"

#include <functional>

#include "frame/RotinasBD.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasFiscais.h"
#include "frame/RotinasTexto.h"
#include "incoming/xml/DocumentoFiscalXML.h"
#include "incoming_earlier/xml/AbreImportacaoV2.h"
#include "incoming_earlier/xml/U_Nota_Entrada_DE_PARA_Produtos_V3.h"
#include "platform/core/Format.h"
#include "platform/core/ScopeExit.h"
#include "platform/ui/Interaction.h"

namespace vorta {

TF_Dados_XML* F_Dados_XML = nullptr;

namespace {

// Several register entries may share a CNPJ: the note goes to the same one
// on every import.
constexpr const char* kSqlFornecedorPorCNPJ = R"sql(
SELECT F.CODIGO_FORNECEDOR, F.RAZAO_SOCIAL, E.UF
  FROM VORTA_MAT.FORNECEDOR F, VORTA_VEN.ENTIDADE E
 WHERE E.ID_ENTIDADE = F.ID_ENTIDADE
   AND E.CPF_CNPJ = :CGC
 ORDER BY F.CODIGO_FORNECEDOR
)sql";

// The first layouts' form is the current screens' own.
constexpr const char* kFormPrimeiro = "TF_Nota_Entrada_DE_PARA_Produtos";

// A CNPJ as the taker check shows it; a text without digits (a taker known
// by CPF only) is shown as it stands.
std::string CNPJFormatado(std::string Texto) {
  return SomenteNumeros(Texto).empty() ? Texto : FormataCNPJ(Texto);
}

}  // namespace

TF_Dados_XML::TF_Dados_XML(TComponent* owner) : TF_Dados_XML_Novo(owner) {}

TF_Dados_XML::~TF_Dados_XML() {
  if (F_Dados_XML == this) F_Dados_XML = nullptr;
}

std::string TF_Dados_XML::VersaoNFe(const std::string& Texto) {
  if (Texto.find("versao=\"2.00\"") != std::string::npos ||
      Texto.find("versao=\"2.0\"") != std::string::npos)
    return "2.00";
  if (Texto.find("versao=\"4.00\"") != std::string::npos) return "4.00";
  if (Texto.find("versao=\"3.10\"") != std::string::npos) return "3.10";
  return {};
}

void TF_Dados_XML::VerificaRetornoErro(const std::string& Retorno) {
  verificaErroRetorno(Retorno, true);
}

std::string TF_Dados_XML::CGCEmpresa() {
  Q_CNPJDestinatario->Close();
  Q_CNPJDestinatario->ParamByName("codigo_empresa").SetValue(codEmpresa);
  Q_CNPJDestinatario->Open();
  return Q_CNPJDestinatario->IsEmpty() ? std::string()
                                       : Q_CNPJDestinatario->FieldByName("CGC")->AsString();
}

void TF_Dados_XML::RecusaChaveImportada(const std::string& chave) {
  TQuery* nota = Q_ConsultaNota;
  nota->Close();
  nota->ParamByName("codigo_empresa").SetValue(codEmpresa);
  nota->ParamByName("chave_acesso").SetValue(Variant(chave));
  nota->Open();
  if (nota->IsEmpty()) return;
  MessageDlg(
      "Uma nota de entrada com esta chave de acesso já existe cadastrada no sistema\r\r"
      "Documento: " +
          nota->FieldByName("NOTA_ENTRADA")->AsString() +
          "\rData de Entrada: " + nota->FieldByName("DATA_ENTRADA")->AsString(),
      mtError, {mbOK});
  Abort();
}

void TF_Dados_XML::PedeDataECategoria() {
  constexpr const char* kInformeDataECategoria =
      "Por favor, informe a data de entrada e a categoria de entrada da nota para que os itens sejam exibidos!";
  MessageDlg(kInformeDataECategoria, mtInformation, {mbOK});
}

void TF_Dados_XML::importaNFe(const std::string& chave) {
  std::string texto = BaixaNFe(chave);
  VerificaRetornoErro(texto);
  const std::string versao = VersaoNFe(texto);
  if (versao != "2.00" && versao != "3.10" && versao != "4.00")
    Recusa(
        "Versão de XML não suportada! Apenas permitida versão 2.00, 3.10 e 4.00 do layout da NFe!",
        mtWarning);

  // The V3 form binds the document itself; the others are handed it bound.
  TF_Nota_Entrada_DE_PARA_Produtos_V3* v3 = nullptr;
  ScopeExit libera([&v3] {
    if (v3) v3->Free();
  });
  TDocumentoXMLImportado doc;
  std::string emitente;
  if (versao == "4.00") {
    v3 = make<TF_Nota_Entrada_DE_PARA_Produtos_V3>(this);
    v3->PoeDocumento(texto);
    v3->ExecutaWS();
    emitente = v3->CNPJEmitente;
  } else {
    TNFeXML nfe = LeNFeXML(texto);
    doc.Especie = "NFE";
    doc.Versao = nfe.Versao;
    doc.Texto = texto;
    doc.ChaveAcesso = chave;
    doc.CodigoEmpresa = codEmpresa;
    doc.UfEmpresa = UfDaEmpresa();
    doc.CNPJEmitente = emitente = nfe.emit.Documento();
    doc.CNPJDestinatario = CNPJDestinatario = nfe.dest.Documento();
  }

  RecusaChaveImportada(chave);
  const std::string cgc = CGCEmpresa();
  const std::string ambiente =
      Q_ParametrosEDoc->Active() && !Q_ParametrosEDoc->IsEmpty()
          ? Q_ParametrosEDoc->FieldByName("IDENTIFICACAO_AMBIENTE_NFE")->AsString()
          : std::string();
  if (ambiente == "1" && SomenteNumeros(CNPJDestinatario) != SomenteNumeros(cgc)) {
    Application().MessageBox("CNPJ do Destinatário da Nota não confere com a Empresa selecionada.",
                             "Erro", MB_ICONERROR);
    Abort();
  }
  auto fornecedor = AbreQuery(kSqlFornecedorPorCNPJ, {{"CGC", Variant(emitente)}});
  if (fornecedor->IsEmpty()) {
    Application().MessageBox("Fornecedor não cadastrado", "Importação XML", MB_ICONINFORMATION);
    Abort();
  }
  const double codigo = fornecedor->FieldByName("CODIGO_FORNECEDOR")->AsFloat();
  PedeDataECategoria();
  if (v3) {
    v3->codigo_fornecedor = codigo;
    v3->ShowModal();
    return;
  }
  doc.codigo_fornecedor = codigo;
  if (versao == "2.00")
    AbreMapeamento(kFormPrimeiro, doc);
  else
    AbreImportacaoV2(*this, doc);
}

void TF_Dados_XML::inicializaDePara(const std::string& texto, const std::string& sEspecie) {
  const std::string versao = retornaVersao(texto, sEspecie);
  TF_Nota_Entrada_DE_PARA_Produtos_V3* v3 = nullptr;
  ScopeExit libera([&v3] {
    if (v3) v3->Free();
  });
  TDocumentoXMLImportado doc;
  std::string tomador;
  if (versao == "3.00" || versao == "4.00") {
    v3 = make<TF_Nota_Entrada_DE_PARA_Produtos_V3>(this);
    v3->PoeDocumento(texto);
    v3->ExecutaWS();
    tomador = v3->CNPJEmitenteCTe;
  } else {
    TCTeXML cte = LeCTeXML(texto);
    doc.Especie = sEspecie;
    doc.Versao = cte.Versao;
    doc.Texto = texto;
    doc.CodigoEmpresa = codEmpresa;
    doc.UfEmpresa = UfDaEmpresa();
    doc.CNPJEmitente = cte.emit.CNPJ;
    doc.CNPJDestinatario = CNPJDestinatario = cte.dest.Documento();
    tomador = cte.CNPJTomador();
  }
  // A CT-e already taken in is not taken again: its freight would be
  // booked, and paid, twice.
  RecusaChaveImportada(LeCTeXML(texto).ChaveAcesso());
  // Whoever pays the freight takes the note: another company's CT-e is
  // refused in every environment. A taker known by CPF only has no CNPJ
  // and is never the company.
  const std::string cgc = CGCEmpresa();
  if (tomador.empty() || SomenteNumeros(tomador) != SomenteNumeros(cgc)) {
    Application().MessageBox("CNPJ do Tomador (" + CNPJFormatado(tomador) +
                                 ") não confere com a Empresa selecionada (" + CNPJFormatado(cgc) +
                                 ")",
                             "Erro", MB_ICONERROR);
    Abort();
  }
  PedeDataECategoria();
  if (v3)
    v3->ShowModal();
  else if (versao == "1.04")
    AbreMapeamento(kFormPrimeiro, doc);
  else
    AbreImportacaoV2(*this, doc);
}

}  // namespace vorta
