/*
 * Finds the note's supplier or client from the code or tax id the clerk typed and rewrites the
 * header's issuer columns with it. Supplier and client exclude each other: each lookup empties the
 * other side, and both write the shared CLIENTE_FORNECEDOR columns. Each one also reads its typed
 * key from the same columns it later clears, so the order of clearing and querying matters.
 * AplicaDadosFornecedor and UFDaPropriedadeDoEmitente work from what is already in the header, and
 * so belong after the lookup.
 */
#include "incoming/BuscaEmitenteNotaEntrada.h"

#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasNegocio.h"
#include "incoming/CamposCabecalhoNotaEntrada.h"
#include "platform/db/Fields.h"
#include "platform/db/Query.h"

namespace vorta::campos_nota_entrada {

namespace {

// Starts with a blank because it is joined straight after the word for the issuer, as in "Esse
// Fornecedor encontra-se".
constexpr const char* kEmitenteInativado =
    " encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ";

void LimpaEmitente(TDataSet& n, std::initializer_list<const char*> campos) {
  for (const char* c : campos) n.FieldByName(c)->Clear();
}

// The lookup's parameters: the typed tax id with code 0, or the typed code
// with no tax id, so that the OR of the statement matches one of the two.
std::vector<std::pair<std::string, Variant>> ChaveEmitente(TDataSet& n, bool PorCNPJ,
                                                           const char* campoCodigo,
                                                           const char* campoCNPJ) {
  // A comparison with Null is never true in SQL, so a search by code ignores the tax id. The
  // reverse counts on 0 not being used as a code.
  return {{"CODIGO", PorCNPJ ? Variant(0) : n.FieldByName(campoCodigo)->Value()},
          {"CNPJ", PorCNPJ ? n.FieldByName(campoCNPJ)->Value() : Variant()}};
}

void RecusaInativo(const char* quem, const EmitenteDigitado& Digitado) {
  Recusa(std::string("Atenção! Esse ") + quem + kEmitenteInativado, mtError,
         Digitado.FocoSeInativo);
}

}  // namespace

FornecedorBuscado BuscaFornecedorDoEmitente(TDataSet& n, const EmitenteDigitado& Digitado,
                                            const std::string& CodigoAoEntrar,
                                            const EscolhaFornecedorCNPJ& Escolhe) {
  if (!n.Editing()) return FornecedorBuscado::Mantido;
  TField* codigoNota = n.FieldByName("CODIGO_FORNECEDOR");
  // Entering with 120 and leaving with 120 keeps the supplier. An empty code also equals itself
  // but is worth 0, so a tax id typed into a note without supplier is still looked up.
  if (codigoNota->AsString() == CodigoAoEntrar && ValorOuZero(codigoNota->Value()) != 0)
    return FornecedorBuscado::Mantido;
  // CODIGO_FORNECEDOR and CGC_FORNECEDOR are missing from this list on purpose: the query below
  // still needs them as its key.
  LimpaEmitente(n, {"CODIGO_CLIENTE", "RAZAO_SOCIAL_CLIENTE", "CODIGO_CLIENTE_FORNECEDOR",
                    "NOME_CLIENTE_FORNECEDOR", "UF_CLIENTE_FORNECEDOR", "ID_CONTRATO",
                    "DESCRICAO_CONTRATO", "VALOR_TITULO", "NUMERO_TITULO", "VENCIMENTO_PARCELA"});
  auto f = AbreQuery(kSqlFornecedores,
                     ChaveEmitente(n, Digitado.PorCNPJ, "CODIGO_FORNECEDOR", "CGC_FORNECEDOR"));
  // Only now, with the query already run, may the key columns go as well.
  LimpaEmitente(n, {"CODIGO_FORNECEDOR", "RAZAO_SOCIAL_FORNECEDOR", "NOME_CLIENTE_FORNECEDOR",
                    "CODIGO_CLIENTE_FORNECEDOR", "UF_CLIENTE_FORNECEDOR", "CGC_FORNECEDOR"});
  if (f->IsEmpty()) return FornecedorBuscado::NaoEncontrado;
  const Variant cgc = f->FieldByName("CGC")->Value();
  // These start as Null, and a cancelled choice leaves them so; the assignments below then write
  // Null, and the return value is told from the code.
  Variant codigo, nome, uf;
  if (f->RecordCount() == 1) {
    if (EntidadeAtiva(f->FieldByName("ID_ENTIDADE")->Value()) == 0)
      RecusaInativo("Fornecedor", Digitado);
    codigo = f->FieldByName("CODIGO_FORNECEDOR")->Value();
    nome = f->FieldByName("RAZAO_SOCIAL")->Value();
    uf = f->FieldByName("UF")->Value();
  } else {
    // The clerk's pick is not checked for an inactive entity: the chooser
    // lists them all and the choice is the clerk's.
    Escolhe(cgc.AsString(), codigo, nome, uf);
  }
  n.FieldByName("CODIGO_FORNECEDOR")->SetValue(codigo);
  n.FieldByName("CODIGO_CLIENTE_FORNECEDOR")->SetValue(codigo);
  n.FieldByName("RAZAO_SOCIAL_FORNECEDOR")->SetValue(nome);
  n.FieldByName("NOME_CLIENTE_FORNECEDOR")->SetValue(nome);
  n.FieldByName("UF_CLIENTE_FORNECEDOR")->SetValue(uf);
  n.FieldByName("CGC_FORNECEDOR")->SetValue(cgc);
  return codigo.IsNull() ? FornecedorBuscado::EscolhaCancelada : FornecedorBuscado::Encontrado;
}

bool AplicaDadosFornecedor(TDataSet& n, TQuery* Parametros) {
  auto dados = AbreQuery(kSqlDadosFornecedor,
                         {{"CODIGO_FORNECEDOR", n.FieldByName("CODIGO_FORNECEDOR")->Value()}});
  const bool temDados = !dados->IsEmpty();
  // The mask asks for three letters, a digit, a letter or digit, and two digits, as in ABC 1D23.
  // An unknown supplier or another country gets no mask.
  n.FieldByName("PLACA_VEICULO")->EditMask =
      temDados && ValorOuZero(dados->FieldByName("CODIGO_PAIS")->Value()) == 55 ? "LLL 0A00" : "";
  TField* numero = n.FieldByName("NOTA_ENTRADA");
  if (temDados && dados->FieldByName("TIPO_ENTIDADE")->AsString() == "E") {
    numero->DisplayFormat.clear();
    // When neither branch applies, the number keeps the masks it already had.
    numero->EditMask.clear();
  } else if (Parametros && Parametros->Active() && !Parametros->IsEmpty()) {
    numero->DisplayFormat = Parametros->FieldByName("MASCARA_NUMERO_DOCUMENTO")->AsString();
    numero->EditMask = numero->DisplayFormat;
  }
  return temDados && ValorOuZero(dados->FieldByName("PROPRIEDADES")->Value()) > 0;
}

void BuscaClienteDoEmitente(TDataSet& n, const EmitenteDigitado& Digitado) {
  // The client's own code and tax id stay for the moment, as ChaveEmitente reads one of them next.
  LimpaEmitente(n, {"CODIGO_FORNECEDOR", "RAZAO_SOCIAL_FORNECEDOR", "NOME_CLIENTE_FORNECEDOR",
                    "CODIGO_CLIENTE_FORNECEDOR", "UF_CLIENTE_FORNECEDOR"});
  auto c =
      AbreQuery(kSqlClientes, ChaveEmitente(n, Digitado.PorCNPJ, "CODIGO_CLIENTE", "CGC_CLIENTE"));
  if (c->IsEmpty()) {
    LimpaEmitente(n, {"CODIGO_CLIENTE", "RAZAO_SOCIAL_CLIENTE", "NOME_CLIENTE_FORNECEDOR",
                      "CODIGO_CLIENTE_FORNECEDOR", "UF_CLIENTE_FORNECEDOR", "CGC_CLIENTE"});
    return;
  }
  if (EntidadeAtiva(c->FieldByName("ID_ENTIDADE")->Value()) == 0)
    RecusaInativo("Cliente", Digitado);
  // With several clients on one tax id, the current row is the one with the lowest code, by the
  // statement's ORDER BY.
  const Variant codigo = c->FieldByName("CODIGO_CLIENTE")->Value();
  const Variant nome = c->FieldByName("RAZAO_SOCIAL")->Value();
  n.FieldByName("CODIGO_CLIENTE")->SetValue(codigo);
  n.FieldByName("CODIGO_CLIENTE_FORNECEDOR")->SetValue(codigo);
  n.FieldByName("RAZAO_SOCIAL_CLIENTE")->SetValue(nome);
  n.FieldByName("NOME_CLIENTE_FORNECEDOR")->SetValue(nome);
  n.FieldByName("UF_CLIENTE_FORNECEDOR")->SetValue(c->FieldByName("UF")->Value());
  n.FieldByName("CGC_CLIENTE")->SetValue(c->FieldByName("CGC")->Value());
}

// Writes the same UF_CLIENTE_FORNECEDOR as the issuer lookups, and the last writer wins, so it has
// to run after them. A note without a rural property keeps the issuer's state.
void UFDaPropriedadeDoEmitente(TDataSet& n) {
  const Variant propriedade = n.FieldByName("ID_PROPRIEDADE_RURAL")->Value();
  if (propriedade.IsNull()) return;
  auto p = AbreQuery(kSqlUFPropriedade, {{"ID_PROPRIEDADE_RURAL", propriedade}});
  if (!p->IsEmpty())
    n.FieldByName("UF_CLIENTE_FORNECEDOR")->SetValue(p->FieldByName("UF")->Value());
}

}  // namespace vorta::campos_nota_entrada
