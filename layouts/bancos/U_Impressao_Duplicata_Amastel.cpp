#include "layouts/bancos/U_Impressao_Duplicata_Amastel.h"

#include <initializer_list>

#include "frame/RotinasBD.h"
#include "frame/RotinasFiscais.h"
#include "frame/RotinasTexto.h"
#include "invoicing/U_Nota_Faturada.h"
#include "layouts/bancos/DuplicataImpressa.h"
#include "platform/core/Format.h"
#include "platform/db/Query.h"
#include "platform/report/RDprint.h"

namespace vorta {

namespace {

// The value of the title's index at its note's emission date.
inline constexpr const char* kSqlIndiceTitulo = R"sql(
SELECT vorta_fin.valor_indice( t.codigo_indice, n.data_emissao) valor_indice, i.descricao
  FROM VORTA_FIN.TITULO_RECEBER t, VORTA_MAT.NOTA_SAIDA n, VORTA_VEN.PEDIDO p,
       VORTA_FIN.RELACIONAMENTO_TITULO_RECEBER r, VORTA_FIN.INDICE i
 WHERE r.sequencial_titulo_receber = t.sequencial_titulo_receber
   AND p.sequencial_pedido = r.sequencial_pedido
   AND n.sequencial_pedido = p.sequencial_pedido
   AND t.codigo_indice = i.codigo_indice
   AND t.sequencial_titulo_receber = :p_sequencial_titulo_receber
)sql";

// The first of the columns the record set has: the notes without titles
// carry only the note's own data, under the names of the base query, and
// leave empty what they lack.
TField* ColunaAmastel(TQuery& q, std::initializer_list<const char*> nomes) {
  for (const char* nome : nomes)
    if (TField* campo = q.FindField(nome)) return campo;
  return nullptr;
}

std::string TextoAmastel(TQuery& q, std::initializer_list<const char*> nomes) {
  TField* campo = ColunaAmastel(q, nomes);
  return campo ? campo->AsString() : "";
}

double Numero(TQuery& q, std::initializer_list<const char*> nomes) {
  TField* campo = ColunaAmastel(q, nomes);
  return campo ? campo->AsFloat() : 0;
}

}  // namespace

void Impressao_Duplicata_Amastel(TF_Nota_Faturada** Tela) {
  TF_Nota_Faturada& f = **Tela;
  TRDprint& rd = *f.RDPrintDup;
  TQuery* titulos = f.Q_Impressao_Duplicata_Amastel;
  titulos->Close();
  titulos->Open();
  // The notes without titles stand in for this run only, on a query of the
  // run's own: the form's statement stays, so the next run lists the titles.
  Owned<TQuery> semTitulos;
  if (titulos->IsEmpty() && RomaneioComissionado(f)) {
    semTitulos = AbreQuery(
        f.Q_DuplicataSemTitulo->SQL.Text() +
        "and nf.sequencial_nota_saida in ( SELECT NUMERO FROM VORTA.CLAUSULA_IN WHERE CHAVE = 0) \r\n"
        "order by nf.nota_saida");
    titulos = semTitulos.get();
  }
  TQuery& q = *titulos;
  for (q.First(); !q.Eof(); q.Next()) {
    const double titulo = q.FieldByName("sequencial_titulo_receber")->AsFloat();
    // A note without titles bills its own value; a title without an index
    // is worth nothing on this form.
    double indice = 1;
    if (titulo != 0) {
      Owned<TQuery> valor =
          AbreQuery(kSqlIndiceTitulo, {{"p_sequencial_titulo_receber", Variant(titulo)}});
      indice = valor->IsEmpty() ? 0 : valor->FieldByName("valor_indice")->AsFloat();
    }
    const double valor = Numero(q, {"valor_duplicata", "valor"}) * indice;

    rd.Abrir();
    // A cancelled set-up abandons this title's job; the run goes on.
    if (!rd.Setup()) {
      rd.Descartar();
      continue;
    }
    rd.Imp(7, 39, DataPorExtenso(q.FieldByName("Data_Emissao")->AsDateTime()));
    rd.Imp(12, 3, "R$");
    rd.Imp(12, 5,
           AlinhaDireita(FormatFloat(",0.00", Numero(q, {"valor_nota_saida", "valor_total"})), 10));
    rd.Imp(12, 16, q.FieldByName("nota_saida")->AsString());
    rd.Imp(12, 28, "R$");
    rd.Imp(12, 30, AlinhaDireita(FormatFloat(",0.00", valor), 10));
    rd.Imp(12, 41, q.FieldByName("numero_titulo")->AsString());
    rd.ImpF(12, 53, VencimentoOuApresentacao(q), {comp12});
    rd.Imp(14, 28, q.FieldByName("desconto")->AsString());
    rd.ImpF(14, 43, "_", {comp12});
    const std::string desconto = q.FieldByName("data_desconto")->AsString();
    if (!desconto.empty())
      rd.Imp(14, 50, desconto);
    else
      rd.ImpF(14, 50, "_", {comp12});
    rd.Imp(18, 27, q.FieldByName("razao_social")->AsString());
    rd.Imp(19, 27, TextoAmastel(q, {"endereco_cobranca", "endereco"}));
    rd.Imp(20, 27, TextoAmastel(q, {"praca_pagamento", "descricao"}));
    rd.ImpF(20, 63, TextoAmastel(q, {"UF_Cobranca", "uf"}) + " ", {comp17});
    rd.Imp(21, 27, TextoAmastel(q, {"praca_pagamento", "descricao"}));
    rd.ImpF(21, 63, TextoAmastel(q, {"CEP_Cobranca", "cep"}), {comp17});
    std::string documento = q.FieldByName("CGC")->AsString();
    rd.ImpF(
        22, 27,
        TextoAmastel(q, {"Tipo_Pessoa"}) != "J" ? FormataCPF(documento) : FormataCNPJ(documento),
        {comp17});
    rd.ImpF(22, 59, q.FieldByName("inscricao_estadual")->AsString(), {comp17});
    ExtensoPreenchido(f, valor);
    rd.Imp(24, 28, FaixaExtenso(f.texto1));
    rd.Imp(25, 28, FaixaExtenso(f.texto2));
    rd.Imp(26, 28, FaixaExtenso(f.texto3));
    rd.Imp(30, 27, AlinhaDireita(FormatFloat(",0.00", Numero(q, {"mora_diaria"})), 5));
    rd.Imp(32, 23, FormatDateTime("dd", q.FieldByName("Data_Emissao")->AsDateTime()));
    rd.Imp(32, 29, FormatDateTime("mm", q.FieldByName("Data_Emissao")->AsDateTime()));
    rd.Imp(32, 35, FormatDateTime("yyyy", q.FieldByName("Data_Emissao")->AsDateTime()));
    rd.Fechar();
  }
}

}  // namespace vorta
