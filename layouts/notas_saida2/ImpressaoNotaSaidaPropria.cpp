#include "layouts/notas_saida2/ImpressaoNotaSaidaPropria.h"

#include <algorithm>
#include <vector>

#include "frame/RotinasNovaQuery.h"
#include "frame/RotinasTexto.h"
#include "invoicing/U_Nota_Faturada.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/Query.h"

namespace vorta {

void TImpressaoNotaSaidaPropria::ExecutaPropria(const char* notas, const std::string& tabela) {
  ExecutaOutrosRamos([&](const std::string& lista) {
    TQuery& q = Nota();
    q.Close();
    q.SQL.Clear();
    q.SQL.SetText(notas);
    q.SQL.Add(" AND " + tabela + ".SEQUENCIAL_NOTA_SAIDA IN (" + lista + ")");
    q.SQL.Add(" ORDER BY " + tabela + ".NOTA_SAIDA");
    q.Open();
    q.First();
    ConfiguraPagina();
    TRDprint& rd = Impressora();
    rd.Abrir();
    if (!rd.Setup()) {
      rd.Descartar();
      Abort();
    }
    EntregaNaTransacao(rd, [&] {
      while (!q.Eof()) {
        ImprimeNotaPropria();
        q.Next();
        if (!q.Eof()) rd.Novapagina();
      }
      q.Close();
    });
  });
}

std::string TImpressaoNotaSaidaPropria::DocumentoTransportadora(const std::string& tag) const {
  if (!Nota().FieldByName("SEQUENCIAL_TRANSPORTADORA")->IsNull()) {
    Owned<TQuery> q = NovaQuery(std::vector<std::string>{
        " SELECT " + tag + " E.TIPO_ENTIDADE, E.CPF_CNPJ ", " FROM VORTA_VEN.ENTIDADE E, ",
        " VORTA_VEN.TRANSPORTADORA T ", " WHERE T.SEQUENCIAL_TRANSPORTADORA = :SEQUENCIAL_TRANSP ",
        " AND E.ID_ENTIDADE = T.ID_ENTIDADE "});
    q->ParamByName("SEQUENCIAL_TRANSP")
        .SetValue(Nota().FieldByName("SEQUENCIAL_TRANSPORTADORA")->Value());
    q->Open();
    if (!q->IsEmpty())
      return PontuaDocumento(SomenteNumeros(q->FieldByName("CPF_CNPJ")->AsString()),
                             q->FieldByName("TIPO_ENTIDADE")->AsString() == "J");
  }
  return PontuaDocumento(SomenteNumeros(Texto("CGC_TRANSPORTADORA")), true);
}

void TImpressaoNotaSaidaPropria::ImprimeDireita(int linha, int coluna, const std::string& texto,
                                                int largura) {
  const std::string t = Trim(texto);
  Impressora().Imp(linha, coluna + std::max(0, largura - static_cast<int>(t.size())), t);
}

std::string TImpressaoNotaSaidaPropria::Aliquota(TField* campo) {
  return FormatFloat(campo->IsNull() ? "##%" : "0%", campo->AsFloat());
}

}  // namespace vorta
